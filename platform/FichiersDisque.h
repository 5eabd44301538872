#pragma once
// What the file manager asks of the disk beyond the plain file calls: when
// a file was made, and whether it lies on a removable drive.
//
// "Made" is the file's birth time when the file system reports one
// (statx), else its modification time. "Removable" is read from the mount
// table (the device holding the path, longest mount point first) and the
// block device's removable flag in sysfs (a partition answers for its disk).
#include <filesystem>
#include <string>

namespace platform {

// Local date-time in days since 1899-12-30; false when the file cannot be
// read (the link itself, never its target).
bool DateCreationFichier(const std::filesystem::path& AFichier, double& ADate);

// False when unknown (no device, no flag, or a file system without a disk).
bool EstSurDisqueAmovible(const std::filesystem::path& AChemin);
// The same against another mount table and sysfs root (tests).
bool EstSurDisqueAmovible(const std::filesystem::path& AChemin, const std::filesystem::path& AMontages,
                          const std::filesystem::path& ARacineSys);

}  // namespace platform
