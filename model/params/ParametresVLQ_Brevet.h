#pragma once
// The national-exam options: the rounding of the overall result, the two
// thresholds of the automatic assignment of mastery and opinion, and whether
// the history-of-the-arts subject is hidden. Every setter follows the
// parameter-set rule; a threshold sends its kind ("GSAM") and its value
// ("SAM"). The set never notifies.
#include <array>

#include "model/params/Type_Arrondi.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

enum class TypeGenreAffectationAuto : core::Byte { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
inline constexpr int kNombreGenresAffectationAuto = 2;
inline constexpr core::Cardinal kDernierArrondi = static_cast<core::Cardinal>(TypeArrondi::DixiemePointLePlusProche);

using TypeSeuilAffectationMaitriseBrevet = std::array<core::Cardinal, kNombreGenresAffectationAuto>;

class TParametresBrevet : public objectdb::TParametresBase {
 public:
  enum : core::Integer { cArrondiGeneral = 0, cSeuilAffectationMaitrise = 1, cMasquerMatiereHistoireDesArts = 2 };

  core::String NomClasse() const override { return u"TParametresBrevet"; }
  void Initialiser() override;
  void InitialiserSeuilAffectationMaitrise();
  // A received ordinal that names no value is ignored.
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetArrondiGeneral(TypeArrondi AValeur);
  void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, core::Cardinal AValeur);
  void SetMasquerMatiereHistoireDesArts(bool AValeur);

  TypeArrondi ArrondiGeneral() const { return FArrondiGeneral; }
  core::Cardinal GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const {
    return FSeuilAffectationMaitrise[static_cast<size_t>(AGenre)];
  }
  const TypeSeuilAffectationMaitriseBrevet& SeuilAffectationMaitrise() const { return FSeuilAffectationMaitrise; }
  bool MasquerMatiereHistoireDesArts() const { return FMasquerMatiereHistoireDesArts; }

 private:
  TypeArrondi FArrondiGeneral = TypeArrondi::DemiPointSuperieur;
  TypeSeuilAffectationMaitriseBrevet FSeuilAffectationMaitrise{2560, 28160};
  bool FMasquerMatiereHistoireDesArts = false;
};

}  // namespace model::params
