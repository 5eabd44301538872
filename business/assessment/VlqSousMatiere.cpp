#include "business/assessment/VlqSousMatiere.h"

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_SousMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"

namespace business::assessment {

namespace {

model::assessment::TXiSousMatiere* Table() { return BaseVlq().SousMatieres; }

Cardinal NumeroDeLibelle(model::assessment::TXiSousMatiere* ATable, Cardinal ANumeroMatiereMere,
                         const core::String& ALibelle) {
  return ATable ? ATable->TrouverNumeroDeMatiereMereEtLibelle(ANumeroMatiereMere, ALibelle, true) : 0;
}

}  // namespace

Cardinal TSousMatiere::GetArticleNumero(Cardinal ARangBase, Cardinal ANumeroMatiereMere,
                                        const core::String& ALibelle) {
  model::queries::TBaseXiVlq* base = model::queries::TContexteBaseCourante::BaseDeRang(ARangBase);
  return NumeroDeLibelle(base ? base->XiSousMatiere() : nullptr, ANumeroMatiereMere, ALibelle);
}

Cardinal TSousMatiere::GetArticleNumero(Cardinal ANumeroMatiereMere, const core::String& ALibelle) {
  return NumeroDeLibelle(Table(), ANumeroMatiereMere, ALibelle);
}

bool TSousMatiere::Existe(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle) {
  return GetArticleNumero(ANumeroMatiereMere, ALibelle.VersChaine()) != 0;
}

bool TSousMatiere::ArticleReference(Cardinal ANumero) {
  auto* t = Table();
  auto* services = BaseVlq().Services;
  return t && services && ANumero != 0 && t->Lire(ANumero) &&
         !services->NumerosArticlesDeSousMatiereNumero(ANumero).empty();
}

core::String TSousMatiere::StrLibelle(Cardinal ANumero) {
  auto* t = Table();
  if (!t) throw objectdb::EExceptionArticleInexistant(nullptr, ANumero);
  return t->Get(ANumero).Libelle.VersChaine();
}

bool ChercherSousMatiere(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle) {
  auto* t = Table();
  if (!t) return false;
  const Cardinal n = t->NumeroArticleDeMatiereMereEtLibelle(ANumeroMatiereMere, ALibelle);
  return n != 0 && t->AccederParNumero(n);
}

Cardinal NumeroSousMatiereDeMatiereEtLibelle(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle) {
  auto* t = Table();
  return t ? t->NumeroArticleDeMatiereMereEtLibelle(ANumeroMatiereMere, ALibelle) : 0;
}

bool ChercherSousMatiereParIdent(Cardinal AIdent) {
  auto* t = Table();
  if (!t || AIdent == 0) return false;
  const Cardinal n = t->IdentEnNumero(AIdent);
  return n != 0 && t->AccederParNumero(n);
}

Cardinal NumeroSousMatiereDeIdent(Cardinal AIdent) {
  auto* t = Table();
  return t && AIdent != 0 ? t->IdentEnNumero(AIdent) : 0;
}

Cardinal IdentDeSousMatiere(Cardinal ANumero) {
  auto* t = Table();
  const auto* r = t ? t->Lire(ANumero) : nullptr;
  return r ? r->Ident : 0;
}

Cardinal NumeroMatiereMereDeSousMatiere(Cardinal ANumero) {
  auto* t = Table();
  const auto* r = t ? t->Lire(ANumero) : nullptr;
  return r ? r->NumeroMatiereMere : 0;
}

core::String StrLibelleSousMatiere(Cardinal ANumero) {
  auto* t = Table();
  const auto* r = t ? t->Lire(ANumero) : nullptr;
  return r ? r->Libelle.VersChaine() : core::String();
}

Cardinal TrouverOuCreerSousMatiereDeLaMatiereCourante(const core::String& ALibelle) {
  auto* t = Table();
  auto* matieres = BaseVlq().Matieres;
  if (ALibelle.empty() || !t || !matieres || matieres->NumArticleCourant == 0) return 0;
  const Cardinal matiere = matieres->NumArticleCourant;
  if (ChercherSousMatiere(matiere, TypeChaineCourte20(ALibelle))) return t->NumArticleCourant;
  return CreerSousMatiere(matiere, ALibelle) ? t->NumArticleCourant : 0;
}

}  // namespace business::assessment
