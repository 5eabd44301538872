#include "services/product/ImplServiceVlq_MotifAbsenceEleve.h"

#include "business/people/VlqAbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::CascadeParArticle;

namespace {
sl::TXiMotifAbsenceEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiMotifAbsenceEleve(); }
}  // namespace

void RetirerMotifDesAbsencesFormatGEP(model::queries::TBaseXiVlq& ABase,
                                      const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal AMotif,
                                      sl::TypeGenreAbsence AGenre) {
  sl::TXiAbsenceFormatGEP& t = *ABase.XiAbsenceFormatGEP();
  CascadeParArticle<mc::IServiceAbsenceFormatGEP>(AListe, t.NumerosArticlesDeMotifNumero(AMotif, AGenre),
                                                  [&](mc::IServiceAbsenceFormatGEP& s, Cardinal n) {
                                                    sl::TypeAbsenceFormatGEP a = t.Get(n);
                                                    a.NumeroMotif = 0;
                                                    core::LeverSiErreur(s.Modifier(n, shared::ContratDe<mc::TypeAbsenceFormatGEP>(a)));
                                                  });
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::CreerSurModele(
    const mc::TypeMotifAbsenceEleve& AMotifAbsenceEleve, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeMotifAbsenceEleve>(AMotifAbsenceEleve));
  return {};
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::Creer(const core::String& ALibelle,
                                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeMotifAbsenceEleve& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::Modifier(
    Cardinal ANumeroMotifAbsenceEleve, const mc::TypeMotifAbsenceEleve& AMotifAbsenceEleve) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroMotifAbsenceEleve,
                                 LigneDe<sl::TypeMotifAbsenceEleve>(AMotifAbsenceEleve));
  return {};
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::ModifierLettreType(Cardinal ANumeroMotifAbsenceEleve,
                                                                                   Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroMotifAbsenceEleve,
                          [&](sl::TypeMotifAbsenceEleve& m) { m.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::ModifierDispense(Cardinal ANumeroMotifAbsenceEleve,
                                                                                 bool ADispense) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    shared::ModifierArticle(Table(FBaseXiVlq), ANumeroMotifAbsenceEleve,
                            [&](sl::TypeMotifAbsenceEleve& m) { m.Dispense = ADispense; });
    sl::TXiAbsenceEleve& absences = *b.XiAbsenceEleve();
    core::TCardinalDynArray duMotif;
    for (const Cardinal n : absences.NumerosArticles())
      if (absences.Lire(n)->NumeroMotif == ANumeroMotifAbsenceEleve) duMotif.push_back(n);
    CascadeParArticle<mc::IServiceAbsenceEleve>(*FListeProxies, duMotif, [&](mc::IServiceAbsenceEleve& s, Cardinal n) {
      Cardinal duree;
      {
        TBaseCouranteDuService courante(FBaseXiVlq);
        duree = business::people::DureeAbsenceEleveNumero(n);
      }
      core::LeverSiErreur(s.ModifierDJBulletin(n, duree));
    });
  });
  return {};
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::ModifierSMSType(Cardinal ANumeroMotifAbsenceEleve,
                                                                                Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroMotifAbsenceEleve,
                          [&](sl::TypeMotifAbsenceEleve& m) { m.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceMotifAbsenceEleve::TResultat TServiceMotifAbsenceEleve::Supprimer(Cardinal ANumeroMotifAbsenceEleve) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  const Cardinal motif = ANumeroMotifAbsenceEleve;
  Table(FBaseXiVlq).VerifierReference(motif, false);
  shared::EnTransaction(*this, [&] {
    CascadeParArticle<mc::IServiceAbsenceEleve>(
        *FListeProxies, b.XiAbsenceEleve()->NumerosArticlesDeMotifNumero(motif),
        [&](mc::IServiceAbsenceEleve& s, Cardinal n) {
          sl::TypeAbsenceEleve a = b.XiAbsenceEleve()->Get(n);
          a.NumeroMotif = 0;
          core::LeverSiErreur(s.Modifier(n, shared::ContratDe<mc::TypeAbsenceEleve>(a)));
        });
    RetirerMotifDesAbsencesFormatGEP(b, *FListeProxies, motif, sl::TypeGenreAbsence::T_Absence);
    Cascade<mc::IServiceAbsenceInternat>(*FListeProxies, b.XiAbsenceInternat()->NumerosArticlesDeMotifNumero(motif),
                                         [](mc::IServiceAbsenceInternat& s, const core::TCardinalDynArray& t) {
                                           core::LeverSiErreur(s.ModifierMotifTableau(t, 0, shared::kAnnulerSiErreur));
                                         });
    Table(FBaseXiVlq).DetruireCS(motif);
  });
  return {};
}

}  // namespace services::product
