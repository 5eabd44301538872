#pragma once
// How keys and rows of a source base translate into a destination base.
//
// TTranslateurCle: per kind of data (a name; for a table, its class name,
// such as "TXiEleve"), source key to destination key. A key whose
// destination is 0 is absent: storing 0 removes it. The import carries row
// pairings from table to table through it.
//
// TTranslateurReference: per table class, one-to-one pairs of article
// numbers (source, destination). A pair is refused when its source or its
// destination is already paired in that table, so a destination row is
// never given to two source rows.
#include <map>
#include <typeindex>
#include <unordered_map>

#include "core/Types.h"
#include "objectdb/Xi.h"

namespace compare {

using core::Cardinal;
using core::String;

class TTranslateurCle {
 public:
  // Sets ACleSrc to ACleDest under ANomDonnee (0 removes the key).
  void Ajouter(const String& ANomDonnee, Cardinal ACleSrc, Cardinal ACleDest);
  void Ajouter(const objectdb::TXi& ATable, Cardinal ACleSrc, Cardinal ACleDest) {
    Ajouter(ATable.ClassName(), ACleSrc, ACleDest);
  }
  void Supprimer(const String& ANomDonnee, Cardinal ACleSrc);
  // False (ACleDest untouched) when the name or the key is unknown.
  bool Translater(const String& ANomDonnee, Cardinal ACleSrc, Cardinal& ACleDest) const;
  // In place: ACle becomes its destination when found.
  bool TranslaterEnPlace(const String& ANomDonnee, Cardinal& ACle) const {
    return Translater(ANomDonnee, ACle, ACle);
  }
  bool Translater(const objectdb::TXi& ATable, Cardinal ACleSrc, Cardinal& ACleDest) const {
    return Translater(ATable.ClassName(), ACleSrc, ACleDest);
  }
  bool TranslaterEnPlace(const objectdb::TXi& ATable, Cardinal& ACle) const {
    return TranslaterEnPlace(ATable.ClassName(), ACle);
  }

 private:
  // Looked up for each reference a row carries, and never walked in order:
  // hashed, not sorted.
  std::unordered_map<String, std::unordered_map<Cardinal, Cardinal>> FAssociations;
};

// The pairs of one table, kept in both directions.
class TAssociationReferences {
 public:
  // False, and nothing added, when either number is already paired.
  bool Ajouter(Cardinal ARefSrc, Cardinal ARefDest);
  // 0 when the source number has no partner.
  Cardinal Destination(Cardinal ARefSrc) const;
  Cardinal Source(Cardinal ARefDest) const;
  size_t Nombre() const { return FDictDirect.size(); }

 private:
  std::map<Cardinal, Cardinal> FDictDirect;
  std::map<Cardinal, Cardinal> FDictReverse;
};

class TTranslateurReference {
 public:
  using TClasseTable = std::type_index;
  bool AjouterReference(TClasseTable AClasse, Cardinal ARefSrc, Cardinal ARefDest);
  // ARefDest := 0 first; true and the partner when the pair exists.
  bool GetReference(TClasseTable AClasse, Cardinal ARefSrc, Cardinal& ARefDest) const;
  void Clear() { FDict.clear(); }
  // Null when the table has no pair yet.
  const TAssociationReferences* Associations(TClasseTable AClasse) const;

 private:
  std::map<TClasseTable, TAssociationReferences> FDict;
};

}  // namespace compare
