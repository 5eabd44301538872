#pragma once
// The ownership block ("PROPRIETE"): the stored values of the set, then, at
// every reading, the facts of the volume that holds the base file, which
// are never stored: the drive type, the file system's name and its mount
// flags (statvfs). Our mapping of drive types: a RAM disk (tmpfs, ramfs) 6,
// a remote file system 4, anything else fixed (3); no base file, or one
// whose volume is unknown, gives 0 and an empty name.
#include "formats/product/NetParametresVlq.h"

namespace formats::product {

inline constexpr Integer kLecteurFixe = 3;
inline constexpr Integer kLecteurDistant = 4;
inline constexpr Integer kLecteurRamDisk = 6;

struct TInformationsVolume {
  Integer TypeLecteur = 0;
  String NomSysteme;
  Cardinal Drapeaux = 0;
};
TInformationsVolume InformationsVolume(const String& ANomFichier);

class TNetParametresPropriete : public TNetParametresVlq<model::params::TParametresPropriete> {
 public:
  using TNetParametresVlq::TNetParametresVlq;
  void Lire(core::IFormatter* AFormatter) override;
  // Fills the set's volume facts from that of ANomFichier.
  void RemplirInformationsVolume(const String& ANomFichier);
};

}  // namespace formats::product
