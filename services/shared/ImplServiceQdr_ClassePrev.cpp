#include "services/shared/ImplServiceQdr_ClassePrev.h"

#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Niveau.h"

namespace services::shared {

using M = ms::TypeClassePrev;

void TServiceClassePrev::CreerSurModele(const mc::TypeClassePrev& AClassePrev, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), ArticleDe<M>(AClassePrev));
}

void TServiceClassePrev::Creer(const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](M& m) { m.Nom = ANom; });
}

void TServiceClassePrev::ModifierNom(Cardinal ANumeroClassePrev, const String& ANom) {
  ModifierArticleModifiable(Table(), ANumeroClassePrev, [&](M& m) { m.Nom = ANom; });
}

void TServiceClassePrev::ModifierNiveau(Cardinal ANumeroClassePrev, Cardinal ANumeroNiveau) {
  BaseQdrDe(FBaseXiQDR).XiNiveau()->VerifierReference(ANumeroNiveau, true);
  VerifierModifiable(Table(), ANumeroClassePrev);
  M m = Table().Get(ANumeroClassePrev);
  m.NumeroNiveau = ANumeroNiveau;
  EnTransaction(*this, [&] { Table().ModifierCS(ANumeroClassePrev, m); });
}

TRef<core::IResultat> TServiceClassePrev::ModifierNiveauTableau(const core::TCardinalDynArray& ATableauClassesPrev,
                                                                Cardinal ANumeroNiveau,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauClassesPrev, AOption,
                         [&](Cardinal n) { ModifierNiveau(n, ANumeroNiveau); });
}

void TServiceClassePrev::CreerAPartirDesClasses() {
  EnTransaction(*this, [] {});
}

void TServiceClassePrev::Supprimer(Cardinal ANumeroClassePrev) {
  Table().VerifierReference(ANumeroClassePrev, false);
  SupprimerArticle(*this, Table(), ANumeroClassePrev, [] {});
}

TRef<core::IResultat> TServiceClassePrev::SupprimerTableau(const core::TCardinalDynArray& ATableauClassesPrev,
                                                           TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauClassesPrev, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
