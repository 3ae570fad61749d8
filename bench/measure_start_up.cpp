// Measures how soon a program's window is on screen and what starting up costs, against reference
// programs, from outside: each run is exec'd fresh and watched on the X server.
//
//   measure_start_up [--runs N] [--settle MS] [--gl-probe] PROGRAM REFERENCE...
//
// For each run: the time from exec to the program's first top-level window being mapped (the
// server's MapNotify, seen the moment it happens, no polling), the CPU time the program has used
// by then (user + system, all threads, from /proc), and after the window has stood for --settle
// milliseconds it is closed as a window manager would (WM_DELETE_WINDOW) and the program's total
// CPU time and peak resident memory are taken from wait4. The programs run in turn, each round in
// another order, after one warm-up run each that is not counted; then the medians and the
// program's ratio to each reference are printed.
//
// Where valgrind is installed, each program then runs once more under callgrind, which counts the
// instructions it executes from exec until its window is mapped: a figure that, unlike the times,
// does not move with the load of a shared machine. The program is ended the moment its window
// maps, and callgrind writes its count as it ends.
//
// The first GTK program on a display probes OpenGL to choose its visuals (here through Mesa's
// software renderer: tens of MiB and a good part of the CPU time) and leaves what it found on the
// root window for every later program. By default the runs find it there, as on a desktop where a
// GTK program has run before; with --gl-probe it is removed before each run, so that every run
// starts as the first GTK program on the display does.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double windowMs;
  double cpuToWindowMs;
  double cpuTotalMs;
  double peakRssMiB;
};

// The server reports errors for windows that vanished between an event and a query; those are
// expected here and must not end the measurement.
int ignoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double millisecondsOf(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// User plus system CPU time of the whole process so far, threads included.
std::optional<double> cpuMillisecondsOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) {
    return std::nullopt;
  }
  // The command name may hold spaces; the fields that follow it are plain numbers.
  const std::size_t afterName = line.rfind(')');
  if (afterName == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(line.substr(afterName + 2));
  std::vector<std::string> values;
  for (std::string value; fields >> value;) {
    values.push_back(value);
  }
  // Fields 14 and 15 of the line (utime, stime) are the 12th and 13th after the name.
  constexpr std::size_t utimeIndex = 11;
  if (values.size() <= utimeIndex + 1) {
    return std::nullopt;
  }
  const double ticks = std::stod(values[utimeIndex]) + std::stod(values[utimeIndex + 1]);
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<pid_t> windowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &remaining, &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  std::optional<pid_t> pid;
  if (format == 32 && items == 1) {
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  XFree(data);
  return pid;
}

// Waits for a top-level window of `pid` to be mapped; nullopt when the program ends first or
// nothing appears within the timeout.
std::optional<Window> waitForMappedWindow(Display* display, pid_t pid,
                                          std::chrono::seconds timeout = std::chrono::seconds(30)) {
  const auto deadline = Clock::now() + timeout;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect &&
          windowPid(display, event.xmap.window) == pid) {
        return event.xmap.window;
      }
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      return std::nullopt;
    }
    poll(&connection, 1, 10);
  }
  return std::nullopt;
}

void askToClose(Display* display, Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
}

// Waits for the program to end and returns its resource usage; kills it if it does not end.
std::optional<rusage> waitForExit(pid_t pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  int status = 0;
  rusage usage{};
  while (Clock::now() < deadline) {
    if (wait4(pid, &status, WNOHANG, &usage) == pid) {
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
      }
      return usage;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  wait4(pid, &status, 0, &usage);
  return std::nullopt;
}

void forgetGtkVisuals(Display* display) {
  XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, "GDK_VISUALS", False));
}

// Starts `command` (its first word the program) and returns its process id.
std::optional<pid_t> start(const std::vector<std::string>& command) {
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return std::nullopt;
  }
  if (pid == 0) {
    std::vector<char*> arguments;
    for (const std::string& word : command) {
      arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(127);
  }
  return pid;
}

std::optional<Run> runOnce(Display* display, const char* program, int settleMs, bool glProbe) {
  if (glProbe) {
    forgetGtkVisuals(display);
  }
  // Events left from the previous run must not be taken for this one's.
  XSync(display, True);
  const Clock::time_point started = Clock::now();
  const std::optional<pid_t> pid = start({program});
  if (!pid) {
    return std::nullopt;
  }
  const std::optional<Window> window = waitForMappedWindow(display, *pid);
  const double windowMs = millisecondsSince(started);
  const std::optional<double> cpuToWindow = cpuMillisecondsOf(*pid);
  if (!window || !cpuToWindow) {
    std::fprintf(stderr, "%s: no window appeared\n", program);
    kill(*pid, SIGKILL);
    waitpid(*pid, nullptr, 0);
    return std::nullopt;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  askToClose(display, *window);
  const std::optional<rusage> usage = waitForExit(*pid);
  if (!usage) {
    std::fprintf(stderr, "%s: did not close cleanly\n", program);
    return std::nullopt;
  }
  return Run{windowMs, *cpuToWindow,
             millisecondsOf(usage->ru_utime) + millisecondsOf(usage->ru_stime),
             static_cast<double>(usage->ru_maxrss) / 1024.0};
}

bool valgrindInstalled() {
  return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

// The instructions `program` executes from exec until its window is mapped, in millions, counted
// by callgrind. The program is stopped by a signal the moment the window maps; callgrind adds the
// few it runs before the signal lands and writes its totals as the program ends.
std::optional<double> instructionsToWindow(Display* display, const char* program, bool glProbe) {
  if (glProbe) {
    forgetGtkVisuals(display);
  }
  XSync(display, True);
  char outputName[] = "/tmp/measure_start_up.callgrind.XXXXXX";
  const int output = mkstemp(outputName);
  if (output < 0) {
    std::perror("mkstemp");
    return std::nullopt;
  }
  close(output);
  const std::optional<pid_t> pid =
      start({"valgrind", "--tool=callgrind", "-q",
             std::string("--callgrind-out-file=") + outputName, program});
  std::optional<double> instructions;
  if (pid) {
    // Callgrind runs a program some fifty times slower.
    const std::optional<Window> window =
        waitForMappedWindow(display, *pid, std::chrono::seconds(300));
    kill(*pid, window ? SIGTERM : SIGKILL);
    waitpid(*pid, nullptr, 0);
    std::ifstream counts(outputName);
    for (std::string line; std::getline(counts, line);) {
      if (window && line.starts_with("totals: ")) {
        instructions = std::stod(line.substr(8)) / 1e6;
      }
    }
  }
  unlink(outputName);
  if (!instructions) {
    std::fprintf(stderr, "%s: no instruction count under callgrind\n", program);
  }
  return instructions;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

template <typename Field>
double medianOf(const std::vector<Run>& runs, Field field) {
  std::vector<double> values;
  for (const Run& run : runs) {
    values.push_back(run.*field);
  }
  return median(values);
}

std::string baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

void printRun(const std::string& name, int number, const Run& run) {
  std::printf("%-16s %3d %10.1f %12.1f %12.1f %10.1f\n", name.c_str(), number, run.windowMs,
              run.cpuToWindowMs, run.cpuTotalMs, run.peakRssMiB);
}

int usage() {
  std::fprintf(stderr,
               "usage: measure_start_up [--runs N] [--settle MS] [--gl-probe] PROGRAM "
               "REFERENCE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  int settleMs = 500;
  bool glProbe = false;
  int argument = 1;
  for (; argument < argc && argv[argument][0] == '-'; ++argument) {
    if (std::strcmp(argv[argument], "--gl-probe") == 0) {
      glProbe = true;
    } else if (argument + 1 < argc && std::strcmp(argv[argument], "--runs") == 0) {
      runs = std::atoi(argv[++argument]);
    } else if (argument + 1 < argc && std::strcmp(argv[argument], "--settle") == 0) {
      settleMs = std::atoi(argv[++argument]);
    } else {
      return usage();
    }
  }
  if (argc - argument < 2 || runs < 1 || settleMs < 0) {
    return usage();
  }
  // The program first, then its references.
  const std::vector<const char*> programs(argv + argument, argv + argc);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "measure_start_up: cannot open the X display\n");
    return 1;
  }
  XSetErrorHandler(ignoreXErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  // Warm-up: the first run of each pays for the disk cache and for starting session services.
  for (const char* program : programs) {
    if (!runOnce(display, program, settleMs, glProbe)) {
      return 1;
    }
  }

  std::printf("%-16s %3s %10s %12s %12s %10s\n", "program", "run", "window ms", "CPU@window ms",
              "CPU total ms", "peak MiB");
  std::vector<std::vector<Run>> results(programs.size());
  for (int round = 0; round < runs; ++round) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      // Each round starts with another program, so none always runs right after the same one.
      const std::size_t which = (turn + static_cast<std::size_t>(round)) % programs.size();
      const std::optional<Run> run = runOnce(display, programs[which], settleMs, glProbe);
      if (!run) {
        return 1;
      }
      results[which].push_back(*run);
      printRun(baseName(programs[which]), round + 1, *run);
    }
  }

  // A count that cannot be taken leaves its line out; the times stand without it.
  std::vector<double> instructions;
  if (valgrindInstalled()) {
    for (const char* program : programs) {
      const std::optional<double> count = instructionsToWindow(display, program, glProbe);
      if (!count) {
        instructions.clear();
        break;
      }
      instructions.push_back(*count);
    }
  }
  XCloseDisplay(display);

  std::printf("\nmedians of %d runs each, window left up %d ms before closing, %s\n", runs,
              settleMs,
              glProbe ? "each run probing OpenGL as the first GTK program on a display does"
                      : "OpenGL already probed by an earlier GTK program");
  std::printf("%-26s", "");
  for (const char* program : programs) {
    std::printf(" %13s", baseName(program).substr(0, 13).c_str());
  }
  for (std::size_t reference = 1; reference < programs.size(); ++reference) {
    std::printf(" %14s", ("/ " + baseName(programs[reference])).substr(0, 14).c_str());
  }
  std::printf("\n");
  const auto printLine = [&programs](const char* name, const std::vector<double>& values) {
    std::printf("%-26s", name);
    for (const double value : values) {
      std::printf(" %13.1f", value);
    }
    for (std::size_t reference = 1; reference < programs.size(); ++reference) {
      std::printf(" %14.2f", values[0] / values[reference]);
    }
    std::printf("\n");
  };
  struct Measure {
    const char* name;
    double Run::*field;
  };
  const std::vector<Measure> measures{{"time to window (ms)", &Run::windowMs},
                                      {"CPU to window (ms)", &Run::cpuToWindowMs},
                                      {"CPU in all (ms)", &Run::cpuTotalMs},
                                      {"peak RSS (MiB)", &Run::peakRssMiB}};
  for (const Measure& measure : measures) {
    std::vector<double> values;
    for (const std::vector<Run>& runsOfOne : results) {
      values.push_back(medianOf(runsOfOne, measure.field));
    }
    printLine(measure.name, values);
  }
  if (!instructions.empty()) {
    printLine("instructions to window (M)", instructions);
  }
  return 0;
}
