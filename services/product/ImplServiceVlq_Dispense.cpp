#include "services/product/ImplServiceVlq_Dispense.h"

#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {

sl::TXiDispense& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiDispense(); }

}  // namespace

TServiceDispense::TResultat TServiceDispense::CreerSurModele(const mc::TypeDispense& ADispense,
                                                             Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeDispense>(ADispense));
  return {};
}

TServiceDispense::TResultat TServiceDispense::Creer(Cardinal ANumeroEleve, Cardinal ANumeroMatiere,
                                                    core::TDateTime ADateDebut, core::TDateTime ADateFin,
                                                    const core::String& ACommentaire, Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiMatiere()->VerifierReference(ANumeroMatiere, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeDispense& d) {
    d.NumeroEleve = ANumeroEleve;
    d.NumeroMatiere = ANumeroMatiere;
    d.DateDebut = ADateDebut;
    d.DateFin = ADateFin;
    d.Commentaire = ACommentaire;
  });
  return {};
}

TServiceDispense::TResultat TServiceDispense::Modifier(Cardinal ANumeroDispense, const mc::TypeDispense& ADispense) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroDispense, LigneDe<sl::TypeDispense>(ADispense));
  return {};
}

TServiceDispense::TResultat TServiceDispense::Supprimer(Cardinal ANumeroDispense) {
  sl::TXiDispense& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroDispense, false);
  shared::SupprimerArticle(*this, t, ANumeroDispense, [&] {
    shared::Cascade<mc::IServiceElementDossier>(
        *FListeProxies,
        BaseVlq(FBaseXiVlq).XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(
            ANumeroDispense, sl::TypeGenreElementDossier::GE_Dispense),
        shared::kSupprimerTableau);
  });
  return {};
}

TServiceDispense::TResultat TServiceDispense::SupprimerTableau(const TNumeros& ATableauDispenses, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauDispenses, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
