#include "compare/comparers/Translateurs.h"

namespace compare {

void TTranslateurCle::Ajouter(const String& ANomDonnee, Cardinal ACleSrc, Cardinal ACleDest) {
  auto& a = FAssociations[ANomDonnee];
  if (ACleDest == 0)
    a.erase(ACleSrc);
  else
    a[ACleSrc] = ACleDest;
}

void TTranslateurCle::Supprimer(const String& ANomDonnee, Cardinal ACleSrc) {
  const auto it = FAssociations.find(ANomDonnee);
  if (it != FAssociations.end()) it->second.erase(ACleSrc);
}

bool TTranslateurCle::Translater(const String& ANomDonnee, Cardinal ACleSrc, Cardinal& ACleDest) const {
  const auto it = FAssociations.find(ANomDonnee);
  if (it == FAssociations.end()) return false;
  const auto cle = it->second.find(ACleSrc);
  if (cle == it->second.end()) return false;
  ACleDest = cle->second;
  return true;
}

bool TAssociationReferences::Ajouter(Cardinal ARefSrc, Cardinal ARefDest) {
  if (FDictDirect.count(ARefSrc) || FDictReverse.count(ARefDest)) return false;
  FDictDirect.emplace(ARefSrc, ARefDest);
  FDictReverse.emplace(ARefDest, ARefSrc);
  return true;
}

Cardinal TAssociationReferences::Destination(Cardinal ARefSrc) const {
  const auto it = FDictDirect.find(ARefSrc);
  return it == FDictDirect.end() ? 0 : it->second;
}

Cardinal TAssociationReferences::Source(Cardinal ARefDest) const {
  const auto it = FDictReverse.find(ARefDest);
  return it == FDictReverse.end() ? 0 : it->second;
}

bool TTranslateurReference::AjouterReference(TClasseTable AClasse, Cardinal ARefSrc, Cardinal ARefDest) {
  return FDict[AClasse].Ajouter(ARefSrc, ARefDest);
}

bool TTranslateurReference::GetReference(TClasseTable AClasse, Cardinal ARefSrc, Cardinal& ARefDest) const {
  ARefDest = 0;
  const auto it = FDict.find(AClasse);
  if (it == FDict.end()) return false;
  ARefDest = it->second.Destination(ARefSrc);
  return ARefDest != 0;
}

const TAssociationReferences* TTranslateurReference::Associations(TClasseTable AClasse) const {
  const auto it = FDict.find(AClasse);
  return it == FDict.end() ? nullptr : &it->second;
}

}  // namespace compare
