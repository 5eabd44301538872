#pragma once
// The hour labels of the timetable grid: for every place of the day, the
// clock time at which it starts and ends, the label shown for each ("08h00")
// and whether each label appears on screen and in print.
//
// The array holds places 0 to 144; a grid uses places 0 to its places per
// day. A grid received from a peer may announce more: filling, comparing and
// received commands never go past place 144, and a received position above
// 1 or place above 144 is ignored. The grid is referenced, not owned.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, then the modification command unless local); a label compares as
// its 5-character form, a time exactly.
#include <array>

#include "core/ChaineCourte.h"
#include "model/params/ParametresQdr_Grille.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

enum class TypePositionPlage : Byte { H_Debut, H_Fin };
inline constexpr int kNombrePositionsPlage = 2;
inline constexpr Cardinal kDernierePlaceLibelle = 144;

struct TypeInfosHeure {
  core::_TYPE_CHAINE_COURTE<5> StrHeure;
  TDateTime Heure = 0;
  bool VisibleEcran = false;
  bool VisibleImpression = false;
  friend bool operator==(const TypeInfosHeure&, const TypeInfosHeure&) = default;
};

// [position][place 0..144].
using TypeLibelleHeures = std::array<std::array<TypeInfosHeure, kDernierePlaceLibelle + 1>, kNombrePositionsPlage>;

class TParametresLibelleHeure : public objectdb::TParametresBase {
 public:
  enum : Integer { cStrHeure = 0, cHeure = 1, cVisibleEcran = 2, cVisibleImpression = 3, cLibelleHeures = 4 };

  explicit TParametresLibelleHeure(const TParametresGrille& AParametresGrille) : FParametresGrille(AParametresGrille) {}

  String NomClasse() const override { return u"TParametresLibelleHeure"; }
  void Initialiser() override { RemplirLibellesHeuresParDefaut(); }
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  // Empty, 0 or false past place 144.
  String GetLibelleHeure(TypePositionPlage APosition, Cardinal APlace) const;
  TDateTime GetHeure(TypePositionPlage APosition, Cardinal APlace) const;
  bool GetVisibleEcran(TypePositionPlage APosition, Cardinal APlace) const;
  bool GetVisibleImpression(TypePositionPlage APosition, Cardinal APlace) const;
  const TypeLibelleHeures& LibelleHeures() const { return FLibelleHeures; }

  // A cell past place 144 is ignored.
  void SetStrHeure(TypePositionPlage APosition, Cardinal APlace, const String& AValeur);
  void SetHeure(TypePositionPlage APosition, Cardinal APlace, TDateTime AValeur);
  void SetVisibleEcran(TypePositionPlage APosition, Cardinal APlace, bool AValeur);
  void SetVisibleImpression(TypePositionPlage APosition, Cardinal APlace, bool AValeur);
  // Compares places 0 to the last used one; stores the whole array.
  void SetLibelleHeures(const TypeLibelleHeures& AValeur);

  // Places from APremiereHeure, each DureeSequenceEnMinutes div
  // PlacesParSequence minutes long, a label shown at each sequence start;
  // written directly, with no backup or command.
  void RemplirLibellesHeures(TDateTime APremiereHeure);
  void RemplirLibellesHeuresParDefaut();
  // The default values from 08:00 through the single-cell setters, so each
  // changed cell is backed up and sent.
  void RemplirLibellesHeuresParDefautPourImportZkt();

  // "hh:nn" of the time of day with the separator replaced: 08:30 gives "08h30".
  static String StrHeureLibelle(TDateTime AHeure);
  // The grid's places per day, at most 144.
  Cardinal DernierePlaceUtilisee() const;

 private:
  const TypeInfosHeure* Cellule(TypePositionPlage APosition, Cardinal APlace) const;
  TypeInfosHeure* Cellule(TypePositionPlage APosition, Cardinal APlace);
  // The cell's default value for a fill from APremiereHeure.
  TypeInfosHeure CelluleParDefaut(TypePositionPlage APosition, Cardinal APlace, TDateTime APremiereHeure) const;
  template <class T, class M>
  void ModifierCellule(TypePositionPlage APosition, Cardinal APlace, T AValeur, M AChamp, Integer AIndex,
                       const char16_t* ANom);

  const TParametresGrille& FParametresGrille;
  TypeLibelleHeures FLibelleHeures{};
};

}  // namespace model::params
