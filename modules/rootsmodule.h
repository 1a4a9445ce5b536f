#ifndef ARITHMO_ROOTSMODULE_H
#define ARITHMO_ROOTSMODULE_H

#include "bigfixedpoint.h"
#include "modulebase.h"
#include "rootsconfigframe.h"

#include <memory>

// n-th roots of a base. In integers-only mode the question is built backwards from a whole
// root, so the base is an exact power; otherwise the root of a drawn base is taken to a number
// of places. Settings live in "rootsmodule".
class RootsModule : public ModuleBase<RootsConfigFrame>
{
public:
    explicit RootsModule(MainWindow* mainWindow);
    ~RootsModule() override;

    QString newQuestion() override;
    bool checkAnswer(const QString& answer) override;
    QString getSolution() override;

    // Adopts validated settings, stores those that changed, rebuilds the degree generator and
    // then asks for a new question.
    void setConfig(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax, int rootMin,
                   int rootMax, bool integersOnly, int decimalPlaces, bool roundingMode);

    // Whether some degree from rootMin to rootMax has a whole root, itself at least the base
    // minimum, whose power lies in the base range.
    static bool hasIntegerRoots(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax,
                                int rootMin, int rootMax);

    // Rebuilds the degree generator, freshly seeded, for the current settings.
    void resetGenRoot();

private:
    struct DegreeGenerator;

    BigFixedPoint baseMin;
    BigFixedPoint baseMax;
    int rootMin = 0;
    int rootMax = 0;
    BigFixedPoint base;
    int rootDegree = 0;
    BigFixedPoint result;
    int decimalPlaces = 0;
    bool roundingMode = false;
    bool integersOnly = true;
    std::unique_ptr<DegreeGenerator> genRoot;
    // The largest degree that the draw keeps: for whole roots, the last that has any (0 when
    // none has, which only unchecked settings allow).
    int largestDegree = 0;
};

#endif
