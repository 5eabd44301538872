#pragma once
// Subjects, levels and MEF rows over the current base: lookups by label and
// code (the first row at or after the key, accepted when the trimmed fields
// are equal ignoring case and accents), the references that forbid deleting
// a subject, the seven default level labels and the tests built on them,
// and the subject and teacher lists without their placeholder rows.
#include <utility>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_Classe.h"

namespace business::people {

using model::assessment::TypeEnumereLibelleNiveauParDefaut;

// Bit positions of the references of a subject.
enum class TypeReferencementMatiere : core::Byte {
  RefMatiereParDefaut,
  RefMatiereParService,
  RefMatiereParSousMatiere,
  RefMatiereParEleveAnneeEnCours,
  RefMatiereParEleveAnneePrecedente,
  RefMatiereParHistorique,
  RefMatiereParCours,
};
using TypeReferencementsMatiere = core::TEnsemble<TypeReferencementMatiere, 0, 6>;

class TMatiere {
 public:
  TMatiere() = delete;
  static bool Existe(const String& ALibelle, const String& ACode);
  static Cardinal GetArticleNumero(const String& ALibelle, const String& ACode);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ALibelle, const String& ACode);
  // At most one subject: the first with that label in (label, code) order.
  static TListeCardinal ListeArticles(const String& ALibelle);
  static Cardinal NumeroMatiereDIdent(Cardinal AIdent);
  // Some reference other than being the placeholder.
  static bool ArticleReference(Cardinal ANumero);
  // Only the filter's bits are computed.
  static TypeReferencementsMatiere ArticleReference(Cardinal ANumero, TypeReferencementsMatiere AFiltre);
  // History rows do not prevent the deletion.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
  static String StrLibelle(Cardinal ANumero);
};

class TNiveau {
 public:
  TNiveau() = delete;
  static bool Existe(const String& ALibelle);
  static bool Existe(TypeEnumereLibelleNiveauParDefaut ANiveau);
  static Cardinal GetArticleNumero(const String& ALibelle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ALibelle);
  static Cardinal GetArticleNumero(TypeEnumereLibelleNiveauParDefaut ANiveau);
  // The level's label equals the default label exactly, case included.
  static bool LeNiveauNumeroEstLeNiveau(Cardinal ANumero, TypeEnumereLibelleNiveauParDefaut ANiveau);
  static bool LeNiveauNumeroEstUnNiveauCollege(Cardinal ANumero);
  static bool LeNiveauNumeroEstLeNiveauTroisieme(Cardinal ANumero);
  static bool LeNiveauNumeroEstLeNiveauSeconde(Cardinal ANumero);
  static bool LeNiveauNumeroEstLeNiveauPremiere(Cardinal ANumero);
  static bool LeNiveauNumeroEstLeNiveauTerminale(Cardinal ANumero);
  // 1 ("6EME") to 7 ("TERMINALE"); 0 for any other label.
  static Cardinal GetNumeroNiveau(Cardinal ANumero);
  // "3EME(4)" with the position; raises the missing-row exception.
  static String StrLibelle(Cardinal ANumero, bool AAvecPosition);
};

class TMEF {
 public:
  TMEF() = delete;
  static Cardinal GetArticleNumero(const String& ACode, const String& ACode2, const String& ALibelle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ACode, const String& ALibelle,
                                   const String& ACode2);
  static bool Existe(const String& ACode, const String& ACode2, const String& ALibelle);
  static Cardinal GetArticleNumeroParCodeEtCode2(const String& ACode, const String& ACode2);
};

String StrLibelleMatiereCourante();
// Leaves the meta-subject table on the current subject's meta-subject.
model::shared::TColor CouleurMetaMatiereDeMatiereCourante();
// Creation order, the subject table positioned on each.
bool ParcourirMatieres(const TRappelParcours& ARappel);
bool ParcourirMatieresDeLaMetaMatiereCourante(const TRappelParcours& ARappel);
// While converting only: every subject but the empty one that has no
// meta-subject, in creation order, gets the meta-subject of its label's
// correspondence (found or created) coloured 0xFFFF; a failure is let go.
// Always 0.
Cardinal RattacherMatieresSansMetaMatiere();
// Positions the level table on the first row at or after the label; true
// only for an exact find.
bool PositionnerNiveauDeLibelle(const String& ALibelle);
// 0: "4EME", 1: "3EME"; 0 otherwise.
Cardinal NumeroNiveauDeGenre(Cardinal AGenre);
// The levels of a service's class, or of its group's classes over the year.
TCardinalDynArray NiveauxDuServiceNumero(Cardinal ANumeroService);
// The levels of a subject's services, zero left out, ascending.
TCardinalDynArray NiveauxDeMatiere(Cardinal ANumeroMatiere);
TCardinalDynArray NiveauxDeMetaMatiere(Cardinal ANumeroMetaMatiere);
bool ParcourirNiveaux(const TRappelParcours& ARappel);
// "6" .. "1", "T" to their translated level names; any other code unchanged.
String LibelleNiveauDeCode(const String& ACode);

// Teachers' absences by ident (0 when none).
Cardinal NumeroAbsenceRessourceDIdent(Cardinal AIdent);
Cardinal IdentAbsenceRessourceNumero(Cardinal ANumero);

// Subjects but the empty subject, teachers but the placeholder, ascending.
using TypeListesSansDefaut = std::pair<TypeTableauIndices, TypeTableauIndices>;
void ListesMatieresEtProfesseursSansDefaut(TypeListesSansDefaut& AListes);
void LibererListesSansDefaut(TypeListesSansDefaut& AListes);

// The lists refilled after each load of a base; empty at start.
class TContexteMatieresEtProfesseurs {
 public:
  static TypeListesSansDefaut& MatieresEtProfesseursSansDefaut();
  static void Reinitialiser();
};

}  // namespace business::people
