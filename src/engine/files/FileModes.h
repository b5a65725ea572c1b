#pragma once
// The modes the file layer gives what it creates: the game's files and folders are its own, and
// no other local user reads them. Set explicitly, never left to the umask, which could open them
// to others or lock the game out of its own folders.
namespace engine {

inline constexpr unsigned PrivateFileMode = 0600;
inline constexpr unsigned PrivateFolderMode = 0700;

}  // namespace engine
