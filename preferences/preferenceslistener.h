#ifndef ARITHMO_PREFERENCESLISTENER_H
#define ARITHMO_PREFERENCESLISTENER_H

// Told by Preferences whenever a font is set or loaded. Listeners are not owned by the store:
// each must remove itself (Preferences::removeListener) before it is destroyed.
class PreferencesListener
{
public:
    virtual void preferencesChanged() = 0;

protected:
    // Not virtual and not public: nobody deletes a listener through this interface.
    ~PreferencesListener() = default;
};

#endif
