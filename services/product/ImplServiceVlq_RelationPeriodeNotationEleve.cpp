#include "services/product/ImplServiceVlq_RelationPeriodeNotationEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace services::product {

namespace as = model::assessment;
using as::TypeRelationPeriodeNotationEleve;

namespace {

as::TXiRelationPeriodeNotationEleve& Table(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationPeriodeNotationEleve();
}

}  // namespace

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::CreerSurModele(
    const model::contracts::TypeRelationPeriodeNotationEleve& A, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeRelationPeriodeNotationEleve>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::Creer(Cardinal ANumeroEleve,
                                                                  Cardinal ANumeroPeriodeNotation,
                                                                  Cardinal ANumeroMention, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, false);
  b.XiMention()->VerifierReference(ANumeroMention, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationPeriodeNotationEleve& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroMention = ANumeroMention;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::ModifierPeriode(Cardinal ANumero,
                                                                            Cardinal ANumeroPeriodeNotation) {
  BaseVlq(FBaseXiVlq).XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, false);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](TypeRelationPeriodeNotationEleve& r) {
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::ModifierMention(Cardinal ANumero, Cardinal ANumeroMention) {
  BaseVlq(FBaseXiVlq).XiMention()->VerifierReference(ANumeroMention, false);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](TypeRelationPeriodeNotationEleve& r) { r.NumeroMention = ANumeroMention; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::ModifierCommentaire(Cardinal ANumero,
                                                                                const String& ACommentaire) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](TypeRelationPeriodeNotationEleve& r) { r.Commentaire = ACommentaire; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::Supprimer(Cardinal ANumero) {
  DetruireVerifie(Table(FBaseXiVlq), ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationEleve::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                             TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
