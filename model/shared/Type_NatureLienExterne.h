#pragma once
// The link of a document attached to a school-life row: a web address, or
// a file of the external-file table.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeNatureLienExterne : core::Byte { DJ_URL, DJ_Fichier };
QUORVEL_DECRIRE_ENUM(TypeNatureLienExterne, DJ_URL, DJ_Fichier)

struct TypeLienExterne {
  TypeNatureLienExterne NatureDocument = TypeNatureLienExterne::DJ_Fichier;
  core::String LibellePublie;          // the label shown
  core::String AdressePhysique;        // the address of a web link
  core::Cardinal NumeroFichierExterne = 0;  // the file of a file link

  // A file link to no file, with empty texts.
  void Initialiser() { *this = TypeLienExterne{}; }
  bool EstUneURL() const { return NatureDocument == TypeNatureLienExterne::DJ_URL; }
  bool EstUnFichier() const { return NatureDocument == TypeNatureLienExterne::DJ_Fichier; }
};
QUORVEL_DECRIRE_RECORD(TypeLienExterne, NatureDocument, LibellePublie, AdressePhysique, NumeroFichierExterne)

}  // namespace model::shared
