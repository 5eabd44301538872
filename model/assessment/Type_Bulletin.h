#pragma once
// The values the report-card models and the grade-report templates share:
// what a layout shows, how the footer blocks look, and the arrays indexed by
// these enumerations. Every enumeration is one byte, as stored.
#include <array>

#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

enum class TypeAffichageDestinataire : Byte { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
QUORVEL_DECRIRE_ENUM(TypeAffichageDestinataire, AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse)

enum class TypeModeCalculEvolution : Byte { ASaisir, ComparaisonEleve, ComparaisonClasse };
QUORVEL_DECRIRE_ENUM(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)

enum class TypeGenreOrientation : Byte {
  CO_Aucune,
  CO_DemandeFamilleT2,
  CO_DemandeFamilleT3,
  CO_AvisConseil,
  CO_DecisionConseil,
  CO_DecisionDefinitive,
  CO_OrientationEffective,
};
QUORVEL_DECRIRE_ENUM(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil,
                     CO_DecisionConseil, CO_DecisionDefinitive, CO_OrientationEffective)

enum class TypeAppreciationGenerale : Byte {
  AG_Assiduite,
  AG_Autonomie,
  AG_Globale,
  AG_Commentaire1,
  AG_Commentaire2,
  AG_Commentaire3,
  AG_CPE,
  AG_Mention,
};
QUORVEL_DECRIRE_ENUM(TypeAppreciationGenerale, AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1,
                     AG_Commentaire2, AG_Commentaire3, AG_CPE, AG_Mention)

enum class TypePilierDeCompetenceEnGenre : Byte {
  PC_Languefrancaise,
  PC_Languevivanteetrangere,
  PC_Mathematiqueetculturescientique,
  PC_Informationetcommunication,
  PC_Culturehumaniste,
  PC_Socialeetcivique,
  PC_Autonomieetinitiative,
  PC_CompetencesPersonnalisees,
};
QUORVEL_DECRIRE_ENUM(TypePilierDeCompetenceEnGenre, PC_Languefrancaise, PC_Languevivanteetrangere,
                     PC_Mathematiqueetculturescientique, PC_Informationetcommunication, PC_Culturehumaniste,
                     PC_Socialeetcivique, PC_Autonomieetinitiative, PC_CompetencesPersonnalisees)

enum class TypeBlocsPiedDeBulletin : Byte {
  BPB_VieScolaire,
  BPB_Orientation,
  BPB_Certificat,
  BPB_Competence,
  BPB_AppreciationCDC,
  BPB_Commentaire,
  BPB_Signataire,
  BPB_BulletinDeClasse,
};
QUORVEL_DECRIRE_ENUM(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat, BPB_Competence,
                     BPB_AppreciationCDC, BPB_Commentaire, BPB_Signataire, BPB_BulletinDeClasse)

enum class TypeBlocsPiedDeReleve : Byte { BPR_VieScolaire, BPR_Appreciation };
QUORVEL_DECRIRE_ENUM(TypeBlocsPiedDeReleve, BPR_VieScolaire, BPR_Appreciation)

// A title printed on the card and whether its block or column is shown.
struct TypeIntituleBulletin {
  TypeChaineCourte127 IntituleBulletin;
  bool Affiche = false;
  friend bool operator==(const TypeIntituleBulletin&, const TypeIntituleBulletin&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeIntituleBulletin, IntituleBulletin, Affiche)

struct TypeEvolutionEleve {
  bool Affiche = false;
  TypeModeCalculEvolution GenreEvolution = TypeModeCalculEvolution::ASaisir;
  Cardinal Tolerance = 0;
  friend bool operator==(const TypeEvolutionEleve&, const TypeEvolutionEleve&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeEvolutionEleve, Affiche, GenreEvolution, Tolerance)

struct TypeParamPunitionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
  friend bool operator==(const TypeParamPunitionsBulletin&, const TypeParamPunitionsBulletin&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeParamPunitionsBulletin, AfficherTotal, AfficherDetail)

struct TypeParamSanctionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
  friend bool operator==(const TypeParamSanctionsBulletin&, const TypeParamSanctionsBulletin&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeParamSanctionsBulletin, AfficherTotal, AfficherDetail)

using TypeTableauAffichagePiliers =
    core::TTableauParEnum<TypePilierDeCompetenceEnGenre, bool, TypePilierDeCompetenceEnGenre::PC_CompetencesPersonnalisees>;

struct TypeAffichageCompetence {
  TypeTableauAffichagePiliers AfficherPilier{};
  bool AfficherCompetenceAcquise = false;
  bool AfficherResultat = false;
  friend bool operator==(const TypeAffichageCompetence&, const TypeAffichageCompetence&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAffichageCompetence, AfficherPilier, AfficherCompetenceAcquise, AfficherResultat)

struct TypeAffichageAbsencePourBulletinClasse {
  bool AfficherAbsences = false;
  bool PreciserAbsencesInjustifiees = false;
  bool AfficherUniquementInjustifiees = false;
  bool AfficherRetards = false;
  bool AfficherPunitions = false;
  bool AfficherSanctions = false;
  friend bool operator==(const TypeAffichageAbsencePourBulletinClasse&,
                         const TypeAffichageAbsencePourBulletinClasse&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAffichageAbsencePourBulletinClasse, AfficherAbsences, PreciserAbsencesInjustifiees,
                       AfficherUniquementInjustifiees, AfficherRetards, AfficherPunitions, AfficherSanctions)

// Frame and background (0x00BBGGRR) of a footer block.
struct TypeEsthetiqueBulletin {
  bool AvecCadre = false;
  TColor CouleurFond = 0;
  friend bool operator==(const TypeEsthetiqueBulletin&, const TypeEsthetiqueBulletin&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeEsthetiqueBulletin, AvecCadre, CouleurFond)

struct TypeEsthetiqueReleve {
  bool AvecCadre = false;
  TColor CouleurFond = 0;
  friend bool operator==(const TypeEsthetiqueReleve&, const TypeEsthetiqueReleve&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeEsthetiqueReleve, AvecCadre, CouleurFond)

// The teachers' appraisal columns, first to third.
using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
using TypeTableauAppreciationsGenerales =
    core::TTableauParEnum<TypeAppreciationGenerale, TypeIntituleBulletin, TypeAppreciationGenerale::AG_Mention>;
using TypeTableauVisibiliteOrientation =
    core::TTableauParEnum<TypeGenreOrientation, bool, TypeGenreOrientation::CO_OrientationEffective>;
using TypeParamEsthetiqueBulletin =
    core::TTableauParEnum<TypeBlocsPiedDeBulletin, TypeEsthetiqueBulletin, TypeBlocsPiedDeBulletin::BPB_BulletinDeClasse>;
using TypeParamEsthetiqueReleve =
    core::TTableauParEnum<TypeBlocsPiedDeReleve, TypeEsthetiqueReleve, TypeBlocsPiedDeReleve::BPR_Appreciation>;

// White (0x00FFFFFF), the footer blocks' background until a user changes it.
constexpr TColor kCouleurFondBlocParDefaut = 0x00FFFFFF;

}  // namespace model::assessment
