#pragma once
// Files served over HTTP, opened beneath a root folder by the kernel itself
// (openat2 with RESOLVE_BENEATH): a name can never reach outside the root,
// neither by "..", nor by an absolute name, nor through a symbolic link,
// even one swapped in between a check and the open. Root folders are kept
// open between calls; one replaced or removed at its path is followed on the
// next miss and within a second in any case.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct InfosFichierHttp {
  uint64_t Taille = 0;
  int64_t DateNs = 0;  // modification time
};

// Indisponible: the kernel could not open it for want of descriptors or
// memory; the file may well exist, so this is never to be read as Absent.
enum class ResultatFichierHttp { Ok, Absent, Refuse, Indisponible };

// ANom: UTF-8, "/" or "\" separated, relative to ARacine (a leading separator
// is ignored). A NUL, a drive letter or a name that leaves the root is
// Refuse; a missing file or a folder is Absent. AContenu may be null to only
// check the file.
ResultatFichierHttp LireFichierSousRacine(const std::filesystem::path& ARacine, std::string_view ANom,
                                          std::string* AContenu, InfosFichierHttp& AInfos);

}  // namespace platform
