#pragma once

#include <string>
#include <string_view>

namespace kestro {

// The temporary file a save writes beside its target, while it has a name: hidden, named for
// this program and for the target's name (through a hash, so that the name's length does not
// grow with the target's), with a random part that differs on every call.
std::string temporaryNameFor(std::string_view targetName);

// Takes the lock that tells `removeStaleTemporaryFiles` a save is still using the temporary file
// open as `fd`. True when it is held; it goes when the last descriptor of that opening closes.
bool holdTemporaryFile(int fd);

// Removes what saves of `targetName` in the folder open as `folder` left behind when they were
// killed before their rename: files named by `temporaryNameFor` for that target, regular,
// belonging to this user and held by no running save. Anything else stays. Quietly does nothing
// where it cannot look.
void removeStaleTemporaryFiles(int folder, std::string_view targetName);

}  // namespace kestro
