// Reports the visible top-level windows of the Windows session and their controls, one line each,
// tab-separated, for the wine GUI test to read:
//
//   window   <handle> <class> <title> <left> <top> <width> <height>
//   control  <window handle> <class> <id> <text> <centre x> <centre y> <visible 0/1> <enabled 0/1>
//            <checked 0/1, a radio button's or a check box's>
//   tab      <window handle> <index> <text> <centre x> <centre y> <selected 0/1>
//
// Coordinates are screen pixels, where a real mouse click lands. The texts of a tab control live
// in its own process, so they are read through a buffer allocated there. The probe only looks;
// the test clicks and types through the X server as a user would.
//
//   window_probe.exe
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t* text, int length) {
  if (length <= 0) {
    return {};
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  // A tab or a line break inside a text would break the line format.
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  return out;
}

// WM_GETTEXT is carried across processes by the system, unlike GetWindowText on a control.
std::string windowText(HWND window) {
  std::vector<wchar_t> buffer(512);
  const LRESULT length =
      SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  return utf8(buffer.data(), static_cast<int>(length));
}

std::string className(HWND window) {
  wchar_t name[256];
  return utf8(name, GetClassNameW(window, name, 256));
}

const char* handleText(HWND window) {
  static char text[32];
  std::snprintf(text, sizeof text, "%llx",
                static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window)));
  return text;
}

// Memory in another process, released when done.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND owner, SIZE_T size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(owner, &processId);
    process_ =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr) {
      address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
  }
  ~RemoteBuffer() {
    if (address_ != nullptr) {
      VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    if (process_ != nullptr) {
      CloseHandle(process_);
    }
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool valid() const { return address_ != nullptr; }
  void* address() const { return address_; }
  char* at(SIZE_T offset) const { return static_cast<char*>(address_) + offset; }
  bool write(SIZE_T offset, const void* data, SIZE_T size) const {
    return WriteProcessMemory(process_, at(offset), data, size, nullptr) != FALSE;
  }
  bool read(SIZE_T offset, void* data, SIZE_T size) const {
    return ReadProcessMemory(process_, at(offset), data, size, nullptr) != FALSE;
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

void reportTabs(HWND window, HWND tabs) {
  const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  const auto selected = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
  constexpr SIZE_T textOffset = 256;
  constexpr int textCapacity = 256;
  RemoteBuffer remote(tabs, textOffset + textCapacity * sizeof(wchar_t));
  if (!remote.valid()) {
    return;
  }
  for (int index = 0; index < count; ++index) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<wchar_t*>(remote.at(textOffset));
    item.cchTextMax = textCapacity;
    wchar_t text[textCapacity]{};
    RECT rect{};
    if (!remote.write(0, &item, sizeof item) ||
        SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(remote.address())) == 0 ||
        !remote.read(textOffset, text, sizeof text) ||
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(remote.address())) == 0 ||
        !remote.read(0, &rect, sizeof rect)) {
      continue;
    }
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(tabs, &centre);
    text[textCapacity - 1] = L'\0';
    std::printf("tab\t%s\t%d\t%s\t%ld\t%ld\t%d\n", handleText(window), index,
                utf8(text, static_cast<int>(wcslen(text))).c_str(), centre.x, centre.y,
                index == selected ? 1 : 0);
  }
}

BOOL CALLBACK reportControl(HWND control, LPARAM context) {
  const auto window = reinterpret_cast<HWND>(context);
  RECT rect{};
  GetWindowRect(control, &rect);
  const std::string kind = className(control);
  // BM_GETCHECK carries no pointer, so it answers across processes; a push button answers 0.
  const bool checked = kind == "Button" && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  std::printf("control\t%s\t%s\t%d\t%s\t%ld\t%ld\t%d\t%d\t%d\n", handleText(window), kind.c_str(),
              GetDlgCtrlID(control), windowText(control).c_str(), (rect.left + rect.right) / 2,
              (rect.top + rect.bottom) / 2, IsWindowVisible(control) ? 1 : 0,
              IsWindowEnabled(control) ? 1 : 0, checked ? 1 : 0);
  // wxWidgets registers the tab control under a class name of its own.
  if (kind == "SysTabControl32" || kind == "_wx_SysTabCtl32") {
    reportTabs(window, control);
  }
  return TRUE;
}

BOOL CALLBACK reportWindow(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) {
    return TRUE;
  }
  RECT rect{};
  GetWindowRect(window, &rect);
  std::printf("window\t%s\t%s\t%s\t%ld\t%ld\t%ld\t%ld\n", handleText(window),
              className(window).c_str(), windowText(window).c_str(), rect.left, rect.top,
              rect.right - rect.left, rect.bottom - rect.top);
  EnumChildWindows(window, reportControl, reinterpret_cast<LPARAM>(window));
  return TRUE;
}

}  // namespace

int main() {
  EnumWindows(reportWindow, 0);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
