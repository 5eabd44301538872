#pragma once
// The tabs (pages) of the web spaces, as the page statistics and every web
// page name them, and the three tests that group them. The values are
// stored and sent as one byte: their order is fixed.
#include "core/DescriptionTypes.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreOngletInternet : core::Byte {
  Onglet_General_Racine,  // 0
  _Onglet_General_Accueil,  // 1
  Onglet_General_VieEtablissement,  // 2
  Onglet_General_Notes,  // 3
  Onglet_General_Bulletins,  // 4
  Onglet_General_VieScolaire,  // 5
  Onglet_General_MesDonnees,  // 6
  _Onglet_Accueil,  // 7
  Onglet_Actualites,  // 8
  Onglet_Agenda,  // 9
  Onglet_Menus,  // 10
  Onglet_Vacances,  // 11
  Onglet_Releve,  // 12
  Onglet_Bulletin,  // 13
  Onglet_Orientation,  // 14
  Onglet_Saisie_Orientation,  // 15
  Onglet_EmploiDuTemps,  // 16
  Onglet_CahierDeTexte,  // 17
  Onglet_Remplacements,  // 18
  Onglet_Absences,  // 19
  Onglet_Dossier,  // 20
  Onglet_Compte,  // 21
  Onglet_CompteEleve,  // 22
  Onglet_Saisie_Notes,  // 23
  _Onglet_Saisie_Notes_Groupe,  // 24
  Onglet_Saisie_AppreciationsBulletin,  // 25
  _Onglet_Saisie_AppreciationsBulletin_Groupe,  // 26
  Onglet_Saisie_AppreciationsGenerales,  // 27
  Onglet_Saisie_CahierDeTextes,  // 28
  Onglet_Saisie_Absences,  // 29
  Onglet_Saisie_AppreciationsReleve,  // 30
  _Onglet_Saisie_AppreciationsReleve_Groupe,  // 31
  Onglet_General_Options_Generales,  // 32
  Onglet_Telecharger_Velmare_Client,  // 33
  Onglet_FicheBrevet,  // 34
  Onglet_CompteGadget,  // 35
  Onglet_InfoMedicale,  // 36
  Onglet_EquipePedagogique,  // 37
  Onglet_GraphiqueResultat,  // 38
  Onglet_General_Resultats,  // 39
  Onglet_General_Orientations,  // 40
  Onglet_ConseilDeClasse,  // 41
  Onglet_Saisie_AppreciationDeFinDeStage,  // 42
  Onglet_General_DansLaClasse,  // 43
  Onglet_SuiviPluriannuel,  // 44
  Onglet_Competences,  // 45
  Onglet_InfoScolarite,  // 46
  Onglet_CahierDeTextes_Contenu,  // 47
  Onglet_CahierDeTextes_TravailAFaire,  // 48
  Onglet_InfosPerso,  // 49
  Onglet_B2I_ParEleve,  // 50
  Onglet_B2I_ParPilier,  // 51
  Onglet_General_Stage,  // 52
  Onglet_Saisie_AppreciationsBrevet_ParDiscipline,  // 53
  Onglet_Envoi_Email_Etablissement,  // 54
  Onglet_General_Competences,  // 55
  Onglet_Evaluation,  // 56
  Onglet_General_Brevet,  // 57
  Onglet_General_EquipePedagogique,  // 58
  Onglet_General_EmploiDuTemps,  // 59
  Onglet_EmploiDuTempsClasse,  // 60
  Onglet_General_CahierDeTextes,  // 61
  Onglet_CahierDeTextesClasse,  // 62
  Onglet_FicheScolaire  // 63
};
// Written out by hand: the enumeration has more values than the macro takes.
const core::TDescriptionType& QuorvelDescriptionDe(TypeGenreOngletInternet*);

inline constexpr int kNombreGenresOngletInternet = 64;

// Tests on a tab; each answers false for a value outside the enumeration
// (above 63), as a byte read from a page or a stored row may be.
class TTypeGenresOngletInternet {
 public:
  TTypeGenresOngletInternet() = delete;
  // The general tabs, which group other tabs (not the root nor the old home).
  static bool EstUnOngletGeneral(TypeGenreOngletInternet AGenreOnglet);
  // The school-life tabs.
  static bool EstUnOngletVS(TypeGenreOngletInternet AGenreOnglet);
  // The settings pages.
  static bool EstUnOngletDeParametrage(TypeGenreOngletInternet AGenreOnglet);
};

}  // namespace model::shared
