#include "model/params/ParametresVLQ_Absence.h"

#include "model/params/ModificationParametres.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::TCustomParametres;
using core::TDictionnaireParametres;

namespace {

// The template parts in field order, with their entry names.
constexpr auto PartiesMotifInconnu = [](auto& A, auto& B, auto AFaire) {
  AFaire(u"LTA", A.IdentLettreTypeAbsence, B.IdentLettreTypeAbsence);
  AFaire(u"LTR", A.IdentLettreTypeRetard, B.IdentLettreTypeRetard);
  AFaire(u"STA", A.IdentSMSTypeAbsence, B.IdentSMSTypeAbsence);
  AFaire(u"STR", A.IdentSMSTypeRetard, B.IdentSMSTypeRetard);
};

template <class P>
void Booleen(P& ASet, bool& AChamp, bool AValeur, Integer AIndex) {
  ModifierParametre(ASet, AChamp, AValeur, AIndex, [&] { return TCustomParametres{P::MakeBoolean(AChamp)}; });
}

}  // namespace

void TParametresAbsence::Initialiser() {
  FDemiJourneeBruteBulletin = false;
  FReglementAbsenceAuto = false;
  FInfosMotifInconnu = {};
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimerAbsenceVS = false;
}

void TParametresAbsence::SetDemiJourneeBruteBulletin(bool AValeur) {
  Booleen(*this, FDemiJourneeBruteBulletin, AValeur, cDemiJourneeBruteBulletin);
}
void TParametresAbsence::SetReglementAbsenceAuto(bool AValeur) {
  Booleen(*this, FReglementAbsenceAuto, AValeur, cReglementAbsenceAuto);
}
void TParametresAbsence::SetInfosMotifInconnu(const TypeInfosMotifInconnu& AValeur) {
  ModifierComposite(*this, FInfosMotifInconnu, AValeur, cInfosMotifInconnu, PartiesMotifInconnu);
}
void TParametresAbsence::SetPriseEnCompteCoursCalculDansDJ(bool AValeur) {
  Booleen(*this, FPriseEnCompteCoursCalculDansDJ, AValeur, cPriseEnCompteCoursCalculDansDJ);
}
void TParametresAbsence::SetSaisieAbsOuverteAutorisee(bool AValeur) {
  Booleen(*this, FSaisieAbsOuverteAutorisee, AValeur, cSaisieAbsOuverteAutorisee);
}
void TParametresAbsence::SetDureeRetardDefaut(Cardinal AValeur) {
  ModifierParametre(*this, FDureeRetardDefaut, AValeur, cDureeRetardDefaut,
                    [&] { return TCustomParametres{MakeCardinal(FDureeRetardDefaut)}; });
}
void TParametresAbsence::SetAutorisationProfASupprimerAbsenceVS(bool AValeur) {
  Booleen(*this, FAutorisationProfASupprimerAbsenceVS, AValeur, cAutorisationProfASupprimerAbsenceVS);
}

void TParametresAbsence::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                     TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cDemiJourneeBruteBulletin:
      return SetDemiJourneeBruteBulletin(p.GetBoolean(u""));
    case cReglementAbsenceAuto:
      return SetReglementAbsenceAuto(p.GetBoolean(u""));
    case cInfosMotifInconnu:
      return SetInfosMotifInconnu(LireComposite(FInfosMotifInconnu, p, PartiesMotifInconnu));
    case cPriseEnCompteCoursCalculDansDJ:
      return SetPriseEnCompteCoursCalculDansDJ(p.GetBoolean(u""));
    case cSaisieAbsOuverteAutorisee:
      return SetSaisieAbsOuverteAutorisee(p.GetBoolean(u""));
    case cDureeRetardDefaut:
      return SetDureeRetardDefaut(p.GetCardinal(u""));
    case cAutorisationProfASupprimerAbsenceVS:
      return SetAutorisationProfASupprimerAbsenceVS(p.GetBoolean(u""));
    default:
      return;
  }
}

}  // namespace model::params
