#include "services/product/ImplServiceVlq_Sanction.h"

#include <cmath>

#include "business/people/VlqElementDossier.h"
#include "business/people/VlqSanction.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using sl::TypeGenreDureeSanction;
using sl::TypeSanction;
using shared::Cascade;
using shared::kSupprimerTableau;
using core::TCardinalDynArray;

namespace {

sl::TXiSanction& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSanction(); }

// A new sanction's templates are its kind's; with both dates and no length
// it lasts their whole days.
void AppliquerDefautsDeCreation(model::queries::TBaseXiVlq& ABase, TypeSanction& ASanction) {
  if (ASanction.NumeroNatureSanction != 0) {
    const sl::TypeNatureSanction nature = ABase.XiNatureSanction()->Get(ASanction.NumeroNatureSanction);
    ASanction.NumeroLettreType = nature.NumeroLettreType;
    ASanction.NumeroSMSType = nature.NumeroSMSType;
  }
  if (ASanction.Duree == 0 && ASanction.DateFin != 0 && ASanction.DateDebut != 0) {
    ASanction.GenreDuree = TypeGenreDureeSanction::DS_Jour;
    ASanction.Duree = static_cast<float>(std::trunc(ASanction.DateFin - ASanction.DateDebut) + 1);
  }
}

// A new start: an end before it (or none) moves to the start plus the
// length in days less one, the start itself for less than a day.
void DeplacerDebut(TypeSanction& ASanction, core::TDateTime ADate) {
  ASanction.DateDebut = ADate;
  if (ADate == 0) {
    ASanction.DateFin = 0;
    return;
  }
  if (ASanction.DateFin != 0 && ASanction.DateFin >= ADate) return;
  const float jours = business::people::DureeSanctionEnJours(ASanction.GenreDuree, ASanction.Duree);
  ASanction.DateFin = jours >= 1 ? ADate + jours - 1 : ADate;
}

// The end that the length gives, once both dates are set; past the year's
// last day it stops there and the length becomes the days it covers.
void FinSelonDuree(TypeSanction& ASanction, core::TDateTime ADerniereDate) {
  if (ASanction.DateDebut == 0 || ASanction.DateFin == 0) return;
  const float jours = business::people::DureeSanctionEnJours(ASanction.GenreDuree, ASanction.Duree);
  core::TDateTime fin = ASanction.DateDebut;
  if (ASanction.GenreDuree != TypeGenreDureeSanction::DS_Jour || jours > 1) fin = ASanction.DateDebut + jours - 1;
  if (fin == ASanction.DateFin) return;
  if (fin > ADerniereDate) {
    fin = ADerniereDate;
    const core::TDateTime ecart = fin - ASanction.DateDebut;
    ASanction.GenreDuree = TypeGenreDureeSanction::DS_Jour;
    ASanction.Duree = std::trunc(ecart) == 0 ? 1.0f : static_cast<float>(ecart + 1);
  }
  ASanction.DateFin = fin;
}

}  // namespace

void TServiceSanction::AppliquerExclusionDefinitive(Cardinal ANumeroSanction) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  const TypeSanction s = Table(FBaseXiVlq).Get(ANumeroSanction);
  if (b.XiNatureSanction()->Get(s.NumeroNatureSanction).GenreSanction != sl::TypeGenreSanction::GS_ExclusionDefinitive)
    return;
  const core::TDateTime premiere = b.ParametresAnnee()->PremiereDate(), derniere = b.ParametresAnnee()->DerniereDate();
  core::TDateTime sortie = 0, fin = 0;
  if (premiere <= s.DateDebut && s.DateDebut <= derniere) {
    sortie = s.DateDebut;
    fin = derniere;
  } else if (s.DateDebut != 0) {
    return;  // started before or after the year: not this year's leaving
  }
  core::LeverSiErreur(mc::Acceder<mc::IServiceSanction>(*FListeProxies)->ModifierDateFin(ANumeroSanction, fin));
  // An anonymised sanction names no student to move.
  if (s.NumeroEleve != 0)
    core::LeverSiErreur(mc::Acceder<mc::IServiceEleve>(*FListeProxies)
                            ->ModifierDateSortieEtablissement(s.NumeroEleve, sortie, true, true));
}

void TServiceSanction::RetirerDesDossiers(Cardinal ANumeroSanction) {
  TCardinalDynArray elements, dossiers;
  {
    TBaseCouranteDuService courante(FBaseXiVlq);
    business::people::ElementsEtDossiersDeLaSanction(elements, dossiers, ANumeroSanction);
  }
  Cascade<mc::IServiceElementDossier>(*FListeProxies, elements, kSupprimerTableau);
  Cascade<mc::IServiceDossier>(*FListeProxies, dossiers, kSupprimerTableau);
}

TServiceSanction::TResultat TServiceSanction::Creer(const mc::TypeSanction& ASanction, Cardinal& ANumeroCree) {
  sl::TXiSanction& t = Table(FBaseXiVlq);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    TypeSanction s = LigneDe<TypeSanction>(ASanction);
    t.ExceptionSurReferencesInvalides(s);
    AppliquerDefautsDeCreation(BaseVlq(FBaseXiVlq), s);
    const Cardinal n = t.CreerCS(s);
    AppliquerExclusionDefinitive(n);
    return n;
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::Modifier(Cardinal ANumeroSanction, const mc::TypeSanction& ASanction) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroSanction, LigneDe<TypeSanction>(ASanction));
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierLettreType(Cardinal ANumeroSanction, Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction,
                          [&](TypeSanction& s) { s.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierSMSType(Cardinal ANumeroSanction, Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) { s.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierLettreTypeTableau(const TNumeros& ATableauSanctions,
                                                                        Cardinal ANumeroLettreType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauSanctions, AOption,
                                 [&](Cardinal n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TServiceSanction::TResultat TServiceSanction::ModifierSMSTypeTableau(const TNumeros& ATableauSanctions,
                                                                     Cardinal ANumeroSMSType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauSanctions, AOption,
                                 [&](Cardinal n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TServiceSanction::TResultat TServiceSanction::ModifierObjetDossier(Cardinal ANumeroSanction,
                                                                   Cardinal ANumeroObjetDossier) {
  sl::TXiSanction& t = Table(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    t.VerifierReference(ANumeroSanction, false);
    TCardinalDynArray dossiers;
    {
      TBaseCouranteDuService courante(FBaseXiVlq);
      business::people::DossiersDElementDObjet(dossiers, ANumeroSanction, sl::TypeGenreElementDossier::GE_Sanction,
                                               t.Get(ANumeroSanction).NumeroObjetDossier);
    }
    Cascade<mc::IServiceDossier>(*FListeProxies, dossiers, [&](mc::IServiceDossier& s, const TCardinalDynArray& d) {
      core::LeverSiErreur(s.ModifierObjetDeTableau(d, ANumeroObjetDossier, shared::kAnnulerSiErreur));
    });
    shared::ModifierArticle(t, ANumeroSanction, [&](TypeSanction& s) { s.NumeroObjetDossier = ANumeroObjetDossier; });
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierNatureSanction(Cardinal ANumeroSanction,
                                                                     Cardinal ANumeroNatureSanction) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction,
                          [&](TypeSanction& s) { s.NumeroNatureSanction = ANumeroNatureSanction; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierPersonnel(Cardinal ANumeroSanction, Cardinal ANumeroPersonnel) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction,
                          [&](TypeSanction& s) { s.NumeroPersonnel = ANumeroPersonnel; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierDate(Cardinal ANumeroSanction, core::TDateTime ADate) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) { s.DateDemande = ADate; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierDateDebut(Cardinal ANumeroSanction, core::TDateTime ADate) {
  sl::TXiSanction& t = Table(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    t.VerifierReference(ANumeroSanction, false);
    shared::ModifierArticle(t, ANumeroSanction, [&](TypeSanction& s) { DeplacerDebut(s, ADate); });
    AppliquerExclusionDefinitive(ANumeroSanction);
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierDateFin(Cardinal ANumeroSanction, core::TDateTime ADateFin) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) { s.DateFin = ADateFin; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierCommentaire(Cardinal ANumeroSanction,
                                                                  const core::String& ACommentaire) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) { s.Commentaire = ACommentaire; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierEtatLettreEnvoyee(Cardinal ANumeroSanction, bool ALettreEnvoyee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction,
                          [&](TypeSanction& s) { s.LettreEnvoyee = ALettreEnvoyee; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierEtatLettreEnvoyeeDuTableau(const TNumeros& ATableauSanctions,
                                                                                 bool ALettreEnvoyee, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauSanctions, AOption,
                                 [&](Cardinal n) { return ModifierEtatLettreEnvoyee(n, ALettreEnvoyee); });
}

TServiceSanction::TResultat TServiceSanction::ModifierEtatSMSEnvoyeDe(Cardinal ANumeroSanction, bool ASMSEnvoye) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) { s.SMSEnvoye = ASMSEnvoye; });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierEtatSMSEnvoyeDuTableau(const TNumeros& ATableauSanctions,
                                                                             bool ASMSEnvoye, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauSanctions, AOption,
                                 [&](Cardinal n) { return ModifierEtatSMSEnvoyeDe(n, ASMSEnvoye); });
}

TServiceSanction::TResultat TServiceSanction::ModifierDuree(Cardinal ANumeroSanction, double ADuree,
                                                            mc::TypeGenreDureeSanction AGenreDuree) {
  const core::TDateTime derniere = BaseVlq(FBaseXiVlq).ParametresAnnee()->DerniereDate();
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) {
    s.Duree = static_cast<float>(ADuree);
    s.GenreDuree = static_cast<TypeGenreDureeSanction>(AGenreDuree);
    FinSelonDuree(s, derniere);
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierGenreDuree(Cardinal ANumeroSanction,
                                                                 mc::TypeGenreDureeSanction AGenreDuree) {
  const core::TDateTime derniere = BaseVlq(FBaseXiVlq).ParametresAnnee()->DerniereDate();
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) {
    s.GenreDuree = static_cast<TypeGenreDureeSanction>(AGenreDuree);
    FinSelonDuree(s, derniere);
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::ModifierDemiJourneeDebut(Cardinal ANumeroSanction,
                                                                       mc::TypeDemiJournee ADemiJourneeDebut) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSanction, [&](TypeSanction& s) {
    s.DemiJourneeDebut = static_cast<model::params::TypeDemiJournee>(ADemiJourneeDebut);
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::DepersonnaliserTableau(const TNumeros& ATableauSanctions) {
  sl::TXiSanction& t = Table(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    for (const Cardinal n : TNumeros(ATableauSanctions)) {
      TypeSanction s = t.Get(n);
      RetirerDesDossiers(n);
      s.NumeroEleve = 0;
      shared::ModifierEnregistrement(t, n, s);
    }
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::Supprimer(Cardinal ANumeroSanction) {
  sl::TXiSanction& t = Table(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    t.VerifierReference(ANumeroSanction, false);
    RetirerDesDossiers(ANumeroSanction);
    t.DetruireCS(ANumeroSanction);
  });
  return {};
}

TServiceSanction::TResultat TServiceSanction::SupprimerTableau(const TNumeros& ATableauSanctions, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauSanctions, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TServiceSanction::TResultat TServiceSanction::SupprimerToutes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiVlq), AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
