// What watching the camera costs: one look at the device tree (a typical one and one of 10,000
// entries, made in a temporary folder, and this machine's own), and the CPU time the open window
// takes while it watches and the user does nothing.
//
//   camera_watch_cost look
//   camera_watch_cost idle PROGRAM [SECONDS]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "camera/camera_state.h"
#include "device/sysfs_card_locator.h"
#include "device/sysfs_enumeration.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A sysfs with `devices` USB devices, each with an interface entry as the kernel lists them, the
// camera last with its card reader's disk and a partition; and a mount table that mounts it.
void makeTree(const fs::path& root, int devices) {
  const fs::path tree = root / "sys" / "devices" / "usb1";
  const fs::path bus = root / "sys" / "bus" / "usb" / "devices";
  fs::create_directories(bus);
  for (int i = 0; i < devices; ++i) {
    const bool camera = i == devices - 1;
    const std::string name = "1-" + std::to_string(i + 1);
    const fs::path device = tree / name;
    writeText(device / "idVendor", camera ? "0603\n" : "046d\n");
    writeText(device / "idProduct", camera ? "8611\n" : "c077\n");
    writeText(device / (name + ":1.0") / "bInterfaceClass", "08\n");
    fs::create_directory_symlink(device, bus / name);
    fs::create_directory_symlink(device / (name + ":1.0"), bus / (name + ":1.0"));
    if (camera) {
      const fs::path disk =
          device / (name + ":1.0") / "host6" / "target6:0:0" / "6:0:0:0" / "block" / "sdb";
      writeText(disk / "dev", "8:16\n");
      writeText(disk / "sdb1" / "dev", "8:17\n");
      writeText(disk / "sdb1" / "partition", "1\n");
    }
  }
  writeText(root / "mountinfo",
            "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
            "40 22 8:17 / /media/user/CAM rw - vfat /dev/sdb1 rw\n");
}

// The median of `runs` looks, in microseconds, and what the last one saw.
double medianLook(const fs::path& sys, const fs::path& mountInfo, int runs, bool& found,
                  std::size_t& cards) {
  kestro::SysfsEnumeration devices(sys);
  kestro::SysfsCardLocator locator(sys, mountInfo);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    const kestro::CameraState state = kestro::lookAtCamera(devices, locator);
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    found = state.present();
    cards = state.cards.size();
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

int look() {
  const fs::path root = fs::temp_directory_path() / ("camera-watch-" + std::to_string(getpid()));
  struct Case {
    const char* name;
    int devices;
    int runs;
  };
  for (const Case c : {Case{"typical tree (12 devices, 24 entries)", 12, 1000},
                       Case{"10,000 entries (5,000 devices)", 5000, 20}}) {
    fs::remove_all(root);
    makeTree(root, c.devices);
    bool found = false;
    std::size_t cards = 0;
    const double micros = medianLook(root / "sys", root / "mountinfo", c.runs, found, cards);
    std::printf("%-40s one look: %8.1f us (median of %d; camera %s, %zu card)\n", c.name, micros,
                c.runs, found ? "found" : "not found", cards);
  }
  fs::remove_all(root);
  bool found = false;
  std::size_t cards = 0;
  const double micros = medianLook("/sys", "/proc/self/mountinfo", 1000, found, cards);
  std::printf("%-40s one look: %8.1f us (median of 1000)\n", "this machine's /sys", micros);
  return 0;
}

// utime + stime of a process, in clock ticks.
long long cpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name, in parentheses, may hold spaces: the fields are counted after it.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) {
      utime = std::stoll(field);
    } else if (i == 15) {
      stime = std::stoll(field);
    }
  }
  return utime + stime;
}

int idle(const char* program, int seconds) {
  pid_t pid = 0;
  char* const arguments[] = {const_cast<char*>(program), nullptr};
  if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0) {
    std::perror(program);
    return 1;
  }
  // Start-up and the pages built in idle time are over well before this.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const long long before = cpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const long long after = cpuTicks(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  const double cpuSeconds = static_cast<double>(after - before) / ticks;
  std::printf("idle window: %.2f s of CPU in %d s, %.1f s per hour (%.3f%% of one core)\n",
              cpuSeconds, seconds, cpuSeconds * 3600.0 / seconds, cpuSeconds * 100.0 / seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "look") {
    return look();
  }
  if (mode == "idle" && argc > 2) {
    return idle(argv[2], argc > 3 ? std::atoi(argv[3]) : 60);
  }
  std::cerr << "usage: camera_watch_cost look | idle PROGRAM [SECONDS]\n";
  return 2;
}
