#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// How an eject ended, in the terms the user is told.
enum class EjectStatus {
  ejected,       // every file system of the card is unmounted (and the device off, if it can be)
  noCard,        // nothing the system knows as a disk was found to eject
  notRemovable,  // the file system lies on a fixed disk of this computer, which is left alone
  busy,          // something holds a file on the card open
  notPermitted,  // this user may not eject it
  notSupported,  // the system cannot eject this device
  noService,     // the system has no service that ejects disks
  failed,        // any other refusal or failure
};

struct EjectOutcome {
  EjectStatus status = EjectStatus::failed;
  // The folders that were unmounted, in order (some may be listed before a later one failed).
  std::vector<std::filesystem::path> unmounted;
  // The device was switched off (or, for an image file's device, detached) as well.
  bool poweredOff = false;
  // busy: what holds the card open, when the system says ("gedit (1234)").
  std::vector<std::string> holders;
  // noService: the commands that would do it by hand.
  std::vector<std::string> commands;
  // The system's own text, when it gave one.
  std::string detail;
  // Where the card was mounted when the eject began, whether or not it was unmounted: what tells
  // one card from another.
  std::vector<std::filesystem::path> cardFolders = {};
};

// The outcome in the user's words: one sentence, then what holds the card, the commands to try
// and the system's own text, each on a line of its own.
std::string ejectMessage(const EjectOutcome& outcome);

// A short name for the outcome that scripts can rely on ("ejected", "busy", ...).
std::string_view ejectStatusName(EjectStatus status);

// Unmounts the file systems of a card and switches its device off, as a desktop's "safely
// remove" does. Each call blocks until the system has answered; nothing on the card is lost
// whatever the answer, and a refused card stays mounted.
class CardEjector {
 public:
  virtual ~CardEjector() = default;

  // The card of the USB device with this instance ID, as detection found it.
  virtual EjectOutcome ejectDeviceCard(std::string_view instanceId) = 0;

  // The card holding `path`: a mount folder or any file on it.
  virtual EjectOutcome ejectCardHolding(const std::filesystem::path& path) = 0;
};

// This system's own: UDisks over the system bus on Linux, the configuration manager's
// safe-removal request on Windows.
std::unique_ptr<CardEjector> systemCardEjector();

}  // namespace kestro
