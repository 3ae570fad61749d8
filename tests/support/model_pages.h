#pragma once

#include "app/memory_pages.h"

namespace kestro::test {

// The terminal tool's in-memory pages, wired but not started, so that each test sets up what it
// needs. A call that names a button or list item a page does not have fails the test.
struct ModelPages : MemoryPages {
  ModelPages() : MemoryPages(wiredOnly) {}
  ModelPages(const ModelPages&) = delete;
  ModelPages& operator=(const ModelPages&) = delete;
  ~ModelPages();
};

}  // namespace kestro::test
