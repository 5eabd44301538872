#include "formats/product/NetTableVlq.h"

#include "objectdb/References.h"

namespace formats::product {

using formats::shared::IdentEnNumeroDeserialisation;
using formats::shared::NumeroEnIdentSerialisation;

bool TNetTableVlqBase::EnLectureDeSection() const {
  return EtatBase(objectdb::TypeEtatBase::ebEnChargement);
}

TRef<core::IErreur> TNetTableVlqBase::IdentsEnNumeros(void* AArticle) {
  TRef<core::IErreur> erreur;
  if (!FXi) return erreur;
  const bool section = EnLectureDeSection();
  // Those of a previous row that was not created go.
  if (section) FAutoReferences.resize(FAutoReferencesAttribuees);
  for (const auto& r : FXi->Referencements()) {
    if (r->FParIdent) continue;
    const Cardinal ident = r->Valeur(AArticle);
    if (ident == 0) continue;
    objectdb::TXiClientServeur_* cible = r->TableReferencee(AArticle);
    if (cible == FXi && section) {
      // Its row may come later in the section.
      FAutoReferences.push_back({0, r.get(), ident});
      r->SetValeur(AArticle, 0);
      continue;
    }
    r->SetValeur(AArticle, IdentEnNumeroDeserialisation(cible, ident, false, FXi, erreur));
  }
  return erreur;
}

TRef<core::IErreur> TNetTableVlqBase::NumerosEnIdents(void* AImage) const {
  TRef<core::IErreur> erreur;
  if (!FXi) return erreur;
  for (const auto& r : FXi->Referencements()) {
    if (r->FParIdent) continue;
    const Cardinal numero = r->Valeur(AImage);
    if (numero == 0) continue;
    r->SetValeur(AImage, NumeroEnIdentSerialisation(r->TableReferencee(AImage), numero, false, FXi, erreur));
  }
  return erreur;
}

TRef<core::IErreur> TNetTableVlqBase::FaireApresChargementArticle(Cardinal ANumero) {
  // The self-references just kept belong to the row now created.
  for (; FAutoReferencesAttribuees < FAutoReferences.size(); ++FAutoReferencesAttribuees)
    FAutoReferences[FAutoReferencesAttribuees].Numero = ANumero;
  return TNetXiQdr::FaireApresChargementArticle(ANumero);
}

void TNetTableVlqBase::FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) {
  // A row that was not created leaves its references unattributed: dropped.
  FAutoReferences.resize(FAutoReferencesAttribuees);
  if (FXi && !FAutoReferences.empty()) {
    TRef<core::IErreur> erreur;
    void* article = FXi->AllouerBufferTemporaire();
    for (const TAutoReference& a : FAutoReferences) {
      if (!FXi->GetContenuArticle_(a.Numero, article)) continue;
      a.Reference->SetValeur(article, IdentEnNumeroDeserialisation(FXi, a.Ident, false, FXi, erreur));
      FXi->ModifierArticle_Untyped(a.Numero, article);
    }
    FXi->LibererBufferTemporaire(article);
    core::AjouterAErreur(erreur, AErreur, u"LireDonnee " + FNomDonnee);
  }
  FAutoReferences.clear();
  FAutoReferencesAttribuees = 0;
  TNetXiQdr::FaireApresLectureDonnee(AErreur);
}

}  // namespace formats::product
