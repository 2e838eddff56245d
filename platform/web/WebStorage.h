#pragma once

#include <functional>

namespace web {

// The data folder of the page: a folder of the browser's in-memory file system kept in
// IndexedDB. Mounting reads what earlier visits stored and then calls `ready` (the game starts
// there). Afterwards, whenever a file lands in the folder by a rename (the last step of an
// atomic write) or is deleted from it, the folder goes to storage again; one round runs at a
// time and a change during one queues one more. IndexedDB stores each round in one
// transaction, so a reload in the middle of a save finds the old file or the new one.
void MountDataFolder(const char* folder, std::function<void()> ready);

} // namespace web
