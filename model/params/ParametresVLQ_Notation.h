#pragma once
// The establishment's marking options: the comparison mark shown beside a
// student's mark, whether the overall average shows, the default marking
// period kind and service scale, and the longest text of each kind of
// appraisal.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, then the modification command unless local). A received ordinal
// that names no value of its kind is ignored.
#include <array>

#include "model/params/Type_GenreNotation.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;

enum class TypeGenreHyperNote : core::Byte { SansHyperNote, SurUnNiveau, SurLEtablissement };
inline constexpr int kDernierGenreHyperNote = static_cast<int>(TypeGenreHyperNote::SurLEtablissement);

enum class TypeGenreAppreciation : core::Byte {
  GA_Bulletin_Professeur,
  GA_Bulletin_Generale,
  GA_Bulletin_CPE,
  GA_Releve_Professeur,
  GA_Releve_Generale,
  GA_BilanAnnuel_Professeur,
  GA_BilanAnnuel_Generale
};
inline constexpr int kNombreGenresAppreciation = 7;
// Maximum characters per kind of appraisal, at the kind's ordinal.
using TypeTableauTailleMaxAppreciation = std::array<Cardinal, kNombreGenresAppreciation>;

class TParametresNotation : public objectdb::TParametresBase {
 public:
  enum : Integer {
    cGenreHyperNoteParDefaut = 0,
    cEcartHyperNoteHaut = 1,
    cEcartHyperNoteBas = 2,
    cAfficherMoyenneGenerale = 3,
    cResultatAfficherRegroupement = 4,
    cNotationParDefaut = 5,
    cBaremeServiceNotation = 6,
    cTableauTailleMaxAppreciation = 7
  };

  String NomClasse() const override { return u"TParametresNotation"; }
  void Initialiser() override;
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  void SetGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur);
  void SetEcartHyperNoteHaut(Cardinal AValeur);
  void SetEcartHyperNoteBas(Cardinal AValeur);
  void SetAfficherMoyenneGenerale(bool AValeur);
  void SetResultatAfficherRegroupement(bool AValeur);
  void SetNotationParDefaut(TypeGenreNotation AValeur);
  void SetBaremeServiceNotation(Cardinal AValeur);
  void SetTableauTailleMaxAppreciation(const TypeTableauTailleMaxAppreciation& AValeur);

  TypeGenreHyperNote GenreHyperNoteParDefaut() const { return FGenreHyperNoteParDefaut; }
  Cardinal EcartHyperNoteHaut() const { return FEcartHyperNoteHaut; }
  Cardinal EcartHyperNoteBas() const { return FEcartHyperNoteBas; }
  bool AfficherMoyenneGenerale() const { return FAfficherMoyenneGenerale; }
  bool ResultatAfficherRegroupement() const { return FResultatAfficherRegroupement; }
  TypeGenreNotation NotationParDefaut() const { return FNotationParDefaut; }
  // A mark value in 1/256: 5120 is a scale of 20.
  Cardinal BaremeServiceNotation() const { return FBaremeServiceNotation; }
  const TypeTableauTailleMaxAppreciation& TableauTailleMaxAppreciation() const {
    return FTableauTailleMaxAppreciation;
  }
  Cardinal TailleMaxAppreciation(TypeGenreAppreciation AGenre) const {
    return FTableauTailleMaxAppreciation[static_cast<size_t>(AGenre)];
  }

 private:
  TypeGenreHyperNote FGenreHyperNoteParDefaut = TypeGenreHyperNote::SurLEtablissement;
  Cardinal FEcartHyperNoteHaut = 2;
  Cardinal FEcartHyperNoteBas = 2;
  bool FAfficherMoyenneGenerale = true;
  bool FResultatAfficherRegroupement = false;
  TypeGenreNotation FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  Cardinal FBaremeServiceNotation = 5120;
  TypeTableauTailleMaxAppreciation FTableauTailleMaxAppreciation{255, 255, 255, 255, 255, 255, 255};
};

}  // namespace model::params
