#pragma once
// Layout models of the list of guidance statistics by class: for each of
// its fifteen columns a display rank, whether it is shown and a width per
// screen size. A name is unique, case ignored. Three models are built in:
// the standard one (what the models' service makes of a name alone: the row
// defaults) and two led by the socio-professional category and by the
// business sector.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using core::Integer;
using objectdb::TCardinalDynArray;

enum class TypeColonneStatOrientationClasse : core::Byte {
  ColStatOrientationClasseNiveau,
  ColStatOrientationClasseClasse,
  ColStatOrientationClasseNature,
  ColStatOrientationClasseOrientation,
  ColStatOrientationClasseSpecialite,
  ColStatOrientationClasseEleve,
  ColStatOrientationClasseSexe,
  ColStatOrientationClasseEtablissementOrigine,
  ColStatOrientationClasseZone,
  ColStatOrientationClasseSecteurDActivite,
  ColStatOrientationClasseCSP,
  ColStatOrientationClasseOptions,
  ColStatOrientationClasseCycle,
  ColStatOrientationClasseEtablissement,
  ColStatOrientationClasseOrigine,
};
QUORVEL_DECRIRE_ENUM(TypeColonneStatOrientationClasse, ColStatOrientationClasseNiveau, ColStatOrientationClasseClasse,
                     ColStatOrientationClasseNature, ColStatOrientationClasseOrientation,
                     ColStatOrientationClasseSpecialite, ColStatOrientationClasseEleve, ColStatOrientationClasseSexe,
                     ColStatOrientationClasseEtablissementOrigine, ColStatOrientationClasseZone,
                     ColStatOrientationClasseSecteurDActivite, ColStatOrientationClasseCSP,
                     ColStatOrientationClasseOptions, ColStatOrientationClasseCycle,
                     ColStatOrientationClasseEtablissement, ColStatOrientationClasseOrigine)

enum class TypeGenreTailleColonne : core::Byte {
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp,
};
QUORVEL_DECRIRE_ENUM(TypeGenreTailleColonne, TailleCol640X480, TailleCol800X600, TailleCol1024X768, TailleCol1152X864,
                     TailleCol1280X1024, TailleCol1600X1200, TailleColAutre1, TailleColAutre2, TailleColExp,
                     TailleColImp)

template <class T>
using TTableauParColonneOrientation =
    core::TTableauParEnum<TypeColonneStatOrientationClasse, T,
                          TypeColonneStatOrientationClasse::ColStatOrientationClasseOrigine>;
using TypeLargeursParTaille =
    core::TTableauParEnum<TypeGenreTailleColonne, Integer, TypeGenreTailleColonne::TailleColImp>;
using TypeTableauRangColonnesOrientation = TTableauParColonneOrientation<Cardinal>;
using TypeTableauVisibliteColonnesOrientation = TTableauParColonneOrientation<bool>;
using TypeTableauLargeurColonnesOrientation = TTableauParColonneOrientation<TypeLargeursParTaille>;

struct TypeModeleOrientation {
  Cardinal Ident = 0;
  core::TypeChaineCourte10 Libelle;
  TypeTableauRangColonnesOrientation TabRangCol{};  // 1 for the first column shown
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
QUORVEL_DECRIRE_RECORD(TypeModeleOrientation, Ident, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)

// The default widths of every column, per screen size.
const TypeTableauLargeurColonnesOrientation& LargeursColonnesOrientationParDefaut();

// The built-in models, in the order they are registered: their translation
// keys, and the column ranks of the two led by a column (the standard one
// is whatever its service makes of its name).
enum class TypeModeleOrientationPreExistant : core::Byte { MOP_Standard, MOP_CSP, MOP_Secteur };
const char16_t* CleModeleOrientationPreExistant(TypeModeleOrientationPreExistant AModele);
const TypeTableauRangColonnesOrientation& RangsModeleOrientationPreExistant(TypeModeleOrientationPreExistant AModele);

class TXiModeleOrientation_Base : public objectdb::TXiConvention<TypeModeleOrientation> {
 public:
  Cardinal NumeroArticleDeLibelle(const core::TypeChaineCourte10& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeModeleOrientation::Libelle, ALibelle);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

// Built-in models are neither modifiable nor deletable; Vider forgets them.
class TXiModeleOrientation : public objectdb::TAvecArticlesPreExistants<TXiModeleOrientation_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;

  // Every column shown, in the enumeration's order, at its default widths.
  void InitialiserArticle(TypeModeleOrientation& AModele) override;
  // The row of a built-in model led by a column: the defaults, the name and
  // the model's ranks (the standard one keeps the defaults' ranks).
  TypeModeleOrientation ArticlePreExistant(TypeModeleOrientationPreExistant AModele, const core::String& ALibelle);
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeModeleOrientation);
