#pragma once
// The school-life options for absences and lateness: raw half-days on the
// report cards, automatic settlement, the letter and SMS templates used when
// the reason is unknown, the default lateness and what teachers may do.
//
// Every setter follows the parameter-set rule (an equal value sends
// nothing); the templates are a composite that sends only its changed parts,
// "LTA", "LTR", "STA", "STR". The set never notifies.
#include "objectdb/ParametresBase.h"

namespace model::params {

// Idents of rows of the letter-template and SMS-template tables; 0 for none.
struct TypeInfosMotifInconnu {
  core::Cardinal IdentLettreTypeAbsence = 0;
  core::Cardinal IdentLettreTypeRetard = 0;
  core::Cardinal IdentSMSTypeAbsence = 0;
  core::Cardinal IdentSMSTypeRetard = 0;
  friend bool operator==(const TypeInfosMotifInconnu&, const TypeInfosMotifInconnu&) = default;
};

class TParametresAbsence : public objectdb::TParametresBase {
 public:
  enum : core::Integer {
    cDemiJourneeBruteBulletin = 0,
    cReglementAbsenceAuto = 1,
    cInfosMotifInconnu = 2,
    cPriseEnCompteCoursCalculDansDJ = 3,
    cSaisieAbsOuverteAutorisee = 4,
    cDureeRetardDefaut = 5,
    cAutorisationProfASupprimerAbsenceVS = 6,
  };

  core::String NomClasse() const override { return u"TParametresAbsence"; }
  // A new base shows the counted half-days, not the raw ones.
  void Initialiser() override;
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetDemiJourneeBruteBulletin(bool AValeur);
  void SetReglementAbsenceAuto(bool AValeur);
  void SetInfosMotifInconnu(const TypeInfosMotifInconnu& AValeur);
  void SetPriseEnCompteCoursCalculDansDJ(bool AValeur);
  void SetSaisieAbsOuverteAutorisee(bool AValeur);
  void SetDureeRetardDefaut(core::Cardinal AValeur);
  void SetAutorisationProfASupprimerAbsenceVS(bool AValeur);

  bool DemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
  bool ReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
  const TypeInfosMotifInconnu& InfosMotifInconnu() const { return FInfosMotifInconnu; }
  bool PriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
  bool SaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
  core::Cardinal DureeRetardDefaut() const { return FDureeRetardDefaut; }
  bool AutorisationProfASupprimerAbsenceVS() const { return FAutorisationProfASupprimerAbsenceVS; }

 private:
  bool FDemiJourneeBruteBulletin = false;
  bool FReglementAbsenceAuto = false;
  TypeInfosMotifInconnu FInfosMotifInconnu;
  bool FPriseEnCompteCoursCalculDansDJ = false;
  bool FSaisieAbsOuverteAutorisee = false;
  core::Cardinal FDureeRetardDefaut = 5;
  bool FAutorisationProfASupprimerAbsenceVS = false;
};

}  // namespace model::params
