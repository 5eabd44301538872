#include "services/product/ImplServiceVlq_ParametresAbsence.h"

#include "model/params/ParametresVLQ_Absence.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"
#include "platform/ContexteProcessus.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;
namespace sh = model::shared;

TCrochetsParametresAbsence& CrochetsParametresAbsence() {
  static platform::EtatProcessus<TCrochetsParametresAbsence> c("services.product.CrochetsParametresAbsence");
  return *c;
}

namespace {

mp::TParametresAbsence& Absence(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresAbsence(); }

// The Ident of row ANumero of ATable; 0 stays 0.
Cardinal IdentDe(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  if (ANumero == 0) return 0;
  ATable.VerifierReference(ANumero, false);
  return ATable.NumeroEnIdent(ANumero);
}

template <Cardinal mp::TypeInfosMotifInconnu::*M>
void ModifierModele(objectdb::TBaseXi* ABase, objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  mp::TypeInfosMotifInconnu infos = Absence(ABase).InfosMotifInconnu();
  infos.*M = IdentDe(ATable, ANumero);
  Absence(ABase).SetInfosMotifInconnu(infos);
}

}  // namespace

void TServiceParametresAbsence::ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) {
  Absence(FBaseXiVlq).SetDemiJourneeBruteBulletin(ADemiJourneeBruteBulletin);
}
void TServiceParametresAbsence::ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) {
  Absence(FBaseXiVlq).SetReglementAbsenceAuto(AReglementAbsenceAuto);
}
void TServiceParametresAbsence::ModifierLettreTypeAbsenceDeMotifInconnu(Cardinal ANumeroLettreType) {
  ModifierModele<&mp::TypeInfosMotifInconnu::IdentLettreTypeAbsence>(FBaseXiVlq, *BaseVlq(FBaseXiVlq).XiLettreType(),
                                                                     ANumeroLettreType);
}
void TServiceParametresAbsence::ModifierLettreTypeRetardDeMotifInconnu(Cardinal ANumeroLettreType) {
  ModifierModele<&mp::TypeInfosMotifInconnu::IdentLettreTypeRetard>(FBaseXiVlq, *BaseVlq(FBaseXiVlq).XiLettreType(),
                                                                    ANumeroLettreType);
}
void TServiceParametresAbsence::ModifierSMSTypeAbsenceDeMotifInconnu(Cardinal ANumeroSMSType) {
  ModifierModele<&mp::TypeInfosMotifInconnu::IdentSMSTypeAbsence>(FBaseXiVlq, *BaseVlq(FBaseXiVlq).XiSMSType(),
                                                                   ANumeroSMSType);
}
void TServiceParametresAbsence::ModifierSMSTypeRetardDeMotifInconnu(Cardinal ANumeroSMSType) {
  ModifierModele<&mp::TypeInfosMotifInconnu::IdentSMSTypeRetard>(FBaseXiVlq, *BaseVlq(FBaseXiVlq).XiSMSType(),
                                                                 ANumeroSMSType);
}
void TServiceParametresAbsence::ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) {
  Absence(FBaseXiVlq).SetPriseEnCompteCoursCalculDansDJ(APriseEnCompteCoursCalculDansDJ);
}

void TServiceParametresAbsence::ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) {
  mp::TParametresAbsence& absence = Absence(FBaseXiVlq);
  absence.SetSaisieAbsOuverteAutorisee(ASaisieAbsOuverteAutorisee);
  const bool autorisee = absence.SaisieAbsOuverteAutorisee();
  sh::TXiAutorisationProfesseur& profils = *BaseVlq(FBaseXiVlq).XiAutorisationProfesseur();
  for (const Cardinal n : profils.NumerosArticles()) {
    try {
      sh::TypeAutorisationProfesseur a = profils.Get(n);
      a.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = autorisee;
      a.AutInternet.AutAbsence.SaisieAbsenceOuverte = autorisee;
      core::IgnorerResultat(mc::Acceder<mc::IServiceAutorisationProfesseur>(*FListeProxies)
                                ->ModifierSurModele(n, shared::ContratDe<mc::TypeAutorisationProfesseur>(a)),
                            u"one profile that cannot be written does not stop the others");
    } catch (const std::exception&) {
      // One profile that cannot be written does not stop the others.
    }
  }
  if (autorisee) return;
  if (const auto& fermer = CrochetsParametresAbsence().FermerAbsencesOuvertes) fermer(*this);
}

void TServiceParametresAbsence::ModifierDureeRetardDefaut(Cardinal ADureeRetardDefaut) {
  Absence(FBaseXiVlq).SetDureeRetardDefaut(ADureeRetardDefaut);
}
void TServiceParametresAbsence::ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) {
  Absence(FBaseXiVlq).SetAutorisationProfASupprimerAbsenceVS(AAutoriser);
}

}  // namespace services::product
