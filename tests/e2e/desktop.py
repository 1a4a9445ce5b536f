"""A private desktop to run Arithmo on as a person and a screen reader meet it.

Desktop() starts a virtual X display and, when asked for, a private session bus with the
accessibility bus on it; programs started through it run there with their settings store in a
folder of their own. Everything it started is stopped when it closes, also on an error or a
SIGTERM. Used by the end-to-end test, scripts/screenshots and scripts/bench-startup; it needs
Debian's own Python (/usr/bin/python3), whose python3-pyatspi the screen-reader side uses.
"""

import configparser
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

ORGANIZATION = "tallyhouse"
APPLICATION = "Arithmo"


def wait_for(what, probe, timeout=20.0, interval=0.05):
    """Polls probe() until it returns something true and returns that, or fails after timeout
    seconds with a message that says what was awaited and what was last seen."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = probe()
            if value:
                return value
            last = value
        except Exception as error:  # an object that went away while being looked at
            last = error
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:g} s waiting for {what}; "
                                 f"last seen: {last!r}")
        time.sleep(interval)


def _terminate_on_sigterm():
    # CTest and the shell end a run with SIGTERM or SIGHUP: turn them into an exception so that
    # every `with Desktop()` block closes and stops its processes.
    def stop(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}")
    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop)


def _read_line(fd, what, timeout):
    """Reads one line from a pipe a starting server writes to once it is ready."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError(f"{what} did not start within {timeout:g} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise AssertionError(f"{what} ended while starting")
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Settings:
    """The INI file behind the program's QSettings() for one settings folder."""

    def __init__(self, config_home):
        self.path = os.path.join(config_home, ORGANIZATION, APPLICATION + ".conf")

    def read(self):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        parser.optionxform = str
        if os.path.exists(self.path):
            parser.read(self.path, encoding="utf-8")
        return parser

    def value(self, key):
        """A value as the file holds it ("pos" or "group/key"), or None."""
        group, _, name = key.rpartition("/")
        return self.read().get(group or "General", name, fallback=None)

    def write(self, values):
        """Presets the store: {"group/key": text}; a top-level key goes to [General]."""
        parser = self.read()
        for key, text in values.items():
            group, _, name = key.rpartition("/")
            group = group or "General"
            if not parser.has_section(group):
                parser.add_section(group)
            parser[group][name] = text
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(self.path, "w", encoding="utf-8") as out:
            parser.write(out, space_around_delimiters=False)


class Desktop:
    def __init__(self, accessibility=False, screen="1280x1024x24"):
        self.accessibility = accessibility
        self.screen = screen
        self.work = tempfile.mkdtemp(prefix="arithmo-desktop-")
        self.processes = []
        self.env = {}
        self._atspi = None

    def __enter__(self):
        _terminate_on_sigterm()
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_exc):
        self.close()
        return False

    def log(self, name):
        return os.path.join(self.work, name + ".log")

    def spawn(self, argv, env=None, stdout=None, **kwargs):
        """Starts a process in its own process group, to be stopped with the desktop."""
        log = open(self.log(os.path.basename(argv[0])), "ab")
        process = subprocess.Popen(argv, env=env if env is not None else self.environment(),
                                   stdin=subprocess.DEVNULL,
                                   stdout=stdout if stdout is not None else log, stderr=log,
                                   start_new_session=True, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def environment(self, extra=None):
        env = dict(os.environ)
        env.update(self.env)
        if extra:
            env.update(extra)
        return env

    def _start(self):
        for tool in ["Xvfb"] + (["dbus-daemon", "/usr/libexec/at-spi-bus-launcher"]
                                if self.accessibility else []):
            if not shutil.which(tool):
                raise AssertionError(f"{tool} is missing: run scripts/setup")
        # Xvfb picks a free display number and writes it once it accepts clients.
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                    "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + _read_line(read_end, "Xvfb", 30)
        # Outside a desktop session none of this may leak in.
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                     "SESSION_MANAGER"):
            os.environ.pop(name, None)
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        if not self.accessibility:
            return
        read_end, write_end = os.pipe()
        self.spawn(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                    f"--address=unix:dir={self.work}", f"--print-address={write_end}"],
                   pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, "the session bus", 30)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the accessibility bus", self._accessibility_bus_up, timeout=30, interval=0.1)

    def _accessibility_bus_up(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.environment(), capture_output=True, text=True, timeout=10)
        return reply.returncode == 0 and "unix:" in reply.stdout

    def atspi(self):
        """The pyatspi module, connected to this desktop's accessibility bus."""
        if self._atspi is None:
            if not self.accessibility:
                raise AssertionError("the desktop was started without the accessibility bus")
            import pyatspi  # reads DISPLAY and DBUS_SESSION_BUS_ADDRESS set above
            self._atspi = pyatspi
        return self._atspi

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *map(str, args)], env=self.environment(),
                              capture_output=True, text=True, timeout=30)
        if done.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(map(str, args))} failed: {done.stderr}")
        return done.stdout

    def windows(self, pid, title=None):
        """Ids of the mapped top-level windows of process pid, optionally with this title."""
        args = ["search", "--onlyvisible", "--pid", pid]
        if title is not None:
            args += ["--name", "^" + title + "$"]
        done = subprocess.run(["xdotool", *map(str, args)], env=self.environment(),
                              capture_output=True, text=True, timeout=30)
        return [int(line) for line in done.stdout.split()]

    def geometry(self, window):
        """(x, y, width, height) of an X window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            name, _, value = line.partition("=")
            values[name] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def close(self):
        # The newest first: the programs before the buses and the display they use.
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            try:
                # Also what the process started in its group, such as the bus daemons.
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        self.processes.clear()
        shutil.rmtree(self.work, ignore_errors=True)


class Arithmo:
    """One run of the program on a desktop, with its own settings folder."""

    def __init__(self, desktop, program, config_home, extra_env=None, stdout=None):
        self.desktop = desktop
        self.program = program
        self.settings = Settings(config_home)
        env = {
            "XDG_CONFIG_HOME": config_home,
            # The practice journal beside the settings.
            "XDG_DATA_HOME": os.path.join(config_home, "data"),
            "QT_QPA_PLATFORM": "xcb",
            # The texts checked are the English ones, with '.' and '%' as the locale's signs.
            "LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8", "LANGUAGE": "",
            "QT_LOGGING_RULES": "qt.accessibility.atspi=false",
        }
        if desktop.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra_env or {})
        self.process = desktop.spawn([program], env=desktop.environment(env), stdout=stdout)
        self.pid = self.process.pid

    def alive(self):
        return self.process.poll() is None

    def main_window(self, timeout=30):
        def find():
            if not self.alive():
                raise AssertionError(f"{self.program} ended early with {self.process.returncode}; "
                                     f"its output: {self.output()}")
            found = self.desktop.windows(self.pid, "Arithmo v0.9.0")
            return found[0] if found else None
        return wait_for("the main window", find, timeout=timeout, interval=0.1)

    def output(self):
        try:
            with open(self.desktop.log(os.path.basename(self.program)), encoding="utf-8",
                      errors="replace") as log:
                return log.read()[-4000:]
        except OSError:
            return ""

    def wait(self, timeout=30):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.program} did not end within {timeout} s") from None

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)
        self.process.wait(timeout=30)
