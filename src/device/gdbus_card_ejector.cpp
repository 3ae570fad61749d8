#include <gio/gio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "device/card_ejector.h"
#include "device/procfs_holders.h"
#include "device/sysfs_attribute.h"
#include "device/sysfs_card_locator.h"
#include "device/udisks_plan.h"

// The card ejected through UDisks on the system bus: one look at every block device and drive
// UDisks knows (its object manager), a plan made from that (udisks_plan.h), then Unmount on each
// mounted file system and PowerOff on the drive (Delete for a loop device).

namespace kestro {
namespace {

namespace fs = std::filesystem;

constexpr const char* udisksName = "org.freedesktop.UDisks2";
constexpr const char* blockInterface = "org.freedesktop.UDisks2.Block";
constexpr const char* partitionInterface = "org.freedesktop.UDisks2.Partition";
constexpr const char* filesystemInterface = "org.freedesktop.UDisks2.Filesystem";
constexpr const char* loopInterface = "org.freedesktop.UDisks2.Loop";
constexpr const char* driveInterface = "org.freedesktop.UDisks2.Drive";
// Unmounting writes out what is still cached, which on a slow card takes a while.
constexpr int callTimeoutMs = 5 * 60 * 1000;

struct ErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorRelease>;

struct VariantRelease {
  void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using Variant = std::unique_ptr<GVariant, VariantRelease>;

struct ConnectionRelease {
  void operator()(GDBusConnection* connection) const {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
  }
};
using Connection = std::unique_ptr<GDBusConnection, ConnectionRelease>;

struct Failure {
  EjectStatus status = EjectStatus::failed;
  std::string detail;
};

// A D-Bus error read as an eject's status, with the sender's own text.
Failure failureOf(GError* raw) {
  Error error(raw);
  Failure failure;
  if (char* name = g_dbus_error_get_remote_error(error.get())) {
    failure.status = ejectStatusOfError(name);
    g_free(name);
    g_dbus_error_strip_remote_error(error.get());
  } else if (error->domain == G_IO_ERROR) {
    // No system bus to reach at all.
    failure.status = EjectStatus::noService;
  }
  failure.detail = error->message;
  return failure;
}

// Our own connection to the system bus, closed when done: the process's shared one would end
// the process if the bus went away.
std::optional<Connection> connectToSystemBus(Failure& failure) {
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  if (!address) {
    failure = failureOf(error);
    return std::nullopt;
  }
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  g_free(address);
  if (!connection) {
    failure = failureOf(error);
    failure.status = EjectStatus::noService;
    return std::nullopt;
  }
  g_dbus_connection_set_exit_on_close(connection, FALSE);
  return Connection(connection);
}

Variant call(GDBusConnection* connection, const std::string& object, const char* interface,
             const char* method, GVariant* parameters, const GVariantType* replyType,
             Failure& failure) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      connection, udisksName, object.c_str(), interface, method, parameters, replyType,
      G_DBUS_CALL_FLAGS_ALLOW_INTERACTIVE_AUTHORIZATION, callTimeoutMs, nullptr, &error);
  if (!reply) {
    failure = failureOf(error);
  }
  return Variant(reply);
}

// The methods that change anything all take a dictionary of options, here an empty one.
GVariant* noOptions() {
  return g_variant_new("(@a{sv})", g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0));
}

std::string objectProperty(GVariant* properties, const char* name) {
  const char* value = nullptr;
  return g_variant_lookup(properties, name, "&o", &value) ? std::string(value) : std::string("/");
}

bool booleanProperty(GVariant* properties, const char* name) {
  gboolean value = FALSE;
  return g_variant_lookup(properties, name, "b", &value) && value;
}

std::string bytesProperty(GVariant* properties, const char* name) {
  Variant value(g_variant_lookup_value(properties, name, G_VARIANT_TYPE_BYTESTRING));
  return value ? std::string(g_variant_get_bytestring(value.get())) : std::string();
}

std::vector<std::string> mountPointsOf(GVariant* properties) {
  std::vector<std::string> points;
  Variant list(g_variant_lookup_value(properties, "MountPoints", G_VARIANT_TYPE("aay")));
  if (!list) {
    return points;
  }
  const gsize count = g_variant_n_children(list.get());
  for (gsize i = 0; i < count; ++i) {
    Variant point(g_variant_get_child_value(list.get(), i));
    points.emplace_back(g_variant_get_bytestring(point.get()));
  }
  return points;
}

struct Objects {
  std::vector<UdisksBlock> blocks;
  std::vector<UdisksDrive> drives;
};

// One object's interfaces, a{sa{sv}}, into a block device or a drive.
void readObject(const char* path, GVariant* interfaces, Objects& objects) {
  if (Variant block{g_variant_lookup_value(interfaces, blockInterface, nullptr)}) {
    UdisksBlock entry;
    entry.object = path;
    guint64 number = 0;
    g_variant_lookup(block.get(), "DeviceNumber", "t", &number);
    const auto device = static_cast<dev_t>(number);
    entry.number = {major(device), minor(device)};
    entry.device = bytesProperty(block.get(), "PreferredDevice");
    entry.drive = objectProperty(block.get(), "Drive");
    if (Variant partition{g_variant_lookup_value(interfaces, partitionInterface, nullptr)}) {
      entry.partitionTable = objectProperty(partition.get(), "Table");
    }
    Variant loop(g_variant_lookup_value(interfaces, loopInterface, nullptr));
    entry.loop = loop != nullptr;
    if (Variant filesystem{g_variant_lookup_value(interfaces, filesystemInterface, nullptr)}) {
      entry.filesystem = true;
      entry.mountPoints = mountPointsOf(filesystem.get());
    }
    objects.blocks.push_back(std::move(entry));
  }
  if (Variant drive{g_variant_lookup_value(interfaces, driveInterface, nullptr)}) {
    const char* bus = "";
    g_variant_lookup(drive.get(), "ConnectionBus", "&s", &bus);
    objects.drives.push_back({path, booleanProperty(drive.get(), "CanPowerOff"),
                              booleanProperty(drive.get(), "Removable"),
                              booleanProperty(drive.get(), "MediaRemovable"), bus});
  }
}

std::optional<Objects> listObjects(GDBusConnection* connection, Failure& failure) {
  const Variant reply =
      call(connection, "/org/freedesktop/UDisks2", "org.freedesktop.DBus.ObjectManager",
           "GetManagedObjects", nullptr, G_VARIANT_TYPE("(a{oa{sa{sv}}})"), failure);
  if (!reply) {
    return std::nullopt;
  }
  Objects objects;
  Variant all(g_variant_get_child_value(reply.get(), 0));
  GVariantIter iter;
  g_variant_iter_init(&iter, all.get());
  const char* path = nullptr;
  GVariant* interfaces = nullptr;
  while (g_variant_iter_next(&iter, "{&o@a{sa{sv}}}", &path, &interfaces)) {
    const Variant owned(interfaces);
    readObject(path, interfaces, objects);
  }
  return objects;
}

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// Without UDisks, what root would type instead.
std::vector<std::string> manualCommands(const std::vector<fs::path>& folders) {
  std::vector<std::string> commands;
  for (const fs::path& folder : folders) {
    commands.push_back("umount " + shellQuoted(folder.string()));
  }
  return commands;
}

EjectOutcome ejectDevices(const std::vector<DeviceNumber>& devices) {
  EjectOutcome outcome;
  if (const std::optional<std::string> mountInfo = readMountInfo("/proc/self/mountinfo")) {
    outcome.cardFolders = mountFolders(*mountInfo, devices);
  }
  Failure failure;
  std::optional<Connection> connection = connectToSystemBus(failure);
  std::optional<Objects> objects;
  if (connection) {
    objects = listObjects(connection->get(), failure);
  }
  if (!objects) {
    outcome.status = failure.status;
    outcome.detail = failure.detail;
    if (failure.status == EjectStatus::noService) {
      outcome.commands = manualCommands(outcome.cardFolders);
    }
    return outcome;
  }
  const UdisksPlan plan = planEject(objects->blocks, objects->drives, devices);
  if (plan.refusal != EjectStatus::ejected) {
    outcome.status = plan.refusal;
    return outcome;
  }
  for (const UdisksPlan::Unmount& unmount : plan.unmounts) {
    const Variant done = call(connection->get(), unmount.object, filesystemInterface, "Unmount",
                              noOptions(), nullptr, failure);
    if (!done && failure.status != EjectStatus::ejected) {
      outcome.status = failure.status;
      outcome.detail = failure.detail;
      if (failure.status == EjectStatus::busy) {
        outcome.holders = processesHolding({unmount.number});
      }
      return outcome;
    }
    outcome.unmounted.insert(outcome.unmounted.end(), unmount.mountPoints.begin(),
                             unmount.mountPoints.end());
  }
  outcome.status = EjectStatus::ejected;
  // Once unmounted the card is safe to unplug: a device that will not switch off says so in
  // the detail, and the eject still counts as done.
  Variant off;
  if (!plan.powerOffDrive.empty()) {
    off = call(connection->get(), plan.powerOffDrive, driveInterface, "PowerOff", noOptions(),
               nullptr, failure);
  } else if (!plan.deleteLoop.empty()) {
    off = call(connection->get(), plan.deleteLoop, loopInterface, "Delete", noOptions(), nullptr,
               failure);
  } else {
    return outcome;
  }
  outcome.poweredOff = off != nullptr;
  if (!off) {
    outcome.detail = "The device was not switched off: " + failure.detail;
  }
  return outcome;
}

// Why the block device `device` is no card to eject, as the kernel shows it: noCard for a file
// system on no block device (tmpfs, overlay), notRemovable for a disk that is neither
// removable, nor on USB or a memory-card reader, nor an image file's loop device.
std::optional<EjectStatus> notACard(DeviceNumber device) {
  std::error_code error;
  const fs::path block = fs::canonical(
      "/sys/dev/block/" + std::to_string(device.major) + ":" + std::to_string(device.minor), error);
  if (error) {
    return EjectStatus::noCard;
  }
  const std::string where = block.string();
  for (const std::string_view removableBus : {"/usb", "/mmc_host/", "/virtual/block/loop"}) {
    if (where.find(removableBus) != std::string::npos) {
      return std::nullopt;
    }
  }
  // A partition's disk is the folder above it.
  const fs::path disk = fs::exists(block / "partition") ? block.parent_path() : block;
  const SysfsAttribute removable = readSysfsAttribute(disk / "removable", 16);
  if (removable.outcome == SysfsAttribute::Outcome::read && removable.text == "1") {
    return std::nullopt;
  }
  return EjectStatus::notRemovable;
}

class UdisksCardEjector : public CardEjector {
 public:
  EjectOutcome ejectDeviceCard(std::string_view instanceId) override {
    const std::vector<DeviceNumber> devices = usbBlockDevices("/sys", instanceId);
    if (devices.empty()) {
      return {EjectStatus::noCard, {}, false, {}, {}, {}};
    }
    return ejectDevices(devices);
  }

  EjectOutcome ejectCardHolding(const fs::path& path) override {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
      const std::string reason = std::error_code(errno, std::generic_category()).message();
      return {EjectStatus::noCard, {}, false, {}, {}, reason};
    }
    const DeviceNumber device{major(status.st_dev), minor(status.st_dev)};
    EjectOutcome outcome = ejectDevices({device});
    // Without UDisks nothing said whether the disk is one to eject: the commands are offered
    // only for one that the kernel shows as removable, never for "umount /".
    if (outcome.status == EjectStatus::noService) {
      if (const std::optional<EjectStatus> refusal = notACard(device)) {
        return {*refusal, {}, false, {}, {}, {}, outcome.cardFolders};
      }
    }
    return outcome;
  }
};

}  // namespace

std::unique_ptr<CardEjector> systemCardEjector() {
  return std::make_unique<UdisksCardEjector>();
}

}  // namespace kestro
