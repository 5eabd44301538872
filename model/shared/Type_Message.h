#pragma once
// What the message tables (letters and text messages, their templates)
// share: the visibility options and the products of a message, and the
// enumerations whose ordinals their stored rows keep in 32-bit integers.
//
// Rows keep an options set in a Cardinal whose low byte is the set's byte
// (EnsembleEnCardinal / CardinalEnEnsemble). The older layouts code the
// options as an integer of their own, turned into a set by one table
// (OptionsDepuisValeurAncienne): a value outside it means no option.
//
// The enumerations given to the services are stored through the checked
// conversions (...EnEntier), which refuse a value outside the type with
// core::ERangeError "Valeur hors limites".
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "objectdb/NetFormatter.h"

namespace model::shared {

enum class TypeOptionVisibiliteMessage : core::Byte { OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS };
QUORVEL_DECRIRE_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages,
                     OVM_VS)
using TypeOptionsVisibiliteMessage = core::TEnsemble<TypeOptionVisibiliteMessage, 0, 5>;
static_assert(TypeOptionsVisibiliteMessage::kOctets == 1, "one-byte options set");

class TMethodesEnsembleOptionVisibiliteMessage {
 public:
  // The set's byte as the low byte, the others 0.
  static core::Cardinal EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur);
  // The low byte as the set (bits 6 and 7 dropped).
  static TypeOptionsVisibiliteMessage CardinalEnEnsemble(core::Cardinal AValeur);
};

// The current set of an option value of the older layouts.
TypeOptionsVisibiliteMessage OptionsDepuisValeurAncienne(core::Integer AValeurAncienne);

// The products that send messages: the timetabling product, this one and the third one.
using TypeProduitMessage = objectdb::TypeProduitQuorvel;
using TypeProduitsMessage = core::TEnsemble<objectdb::TypeProduitQuorvel, 2, 4>;
static_assert(TypeProduitsMessage::kOctets == 1, "one-byte products set");

enum class TypeCategorieMessage : core::Byte {
  CM_AbsenceEtRetard,
  CM_Absence,
  CM_Retard,
  CM_Devoir,
  CM_Retenue,
  CM_Exclusion,
  CM_TIG,
  CM_AutrePunition,
  CM_Punition,
  CM_Sanction,
  CM_Divers,
  CM_AbsenceRepas,
  CM_AbsenceInternat,
  CM_Stage,
  CM_Infirmerie,
  CM_DemandePourRemplacement,
  CM_Remplacement,
  CM_Conseil,
  CM_SessionConseil,
  CM_Rencontre,
  CM_ResponsableSansEleve,
  CM_MaitreDeStageSansEleve,
  CM_MotDePasse
};
QUORVEL_DECRIRE_ENUM(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue,
                     CM_Exclusion, CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas,
                     CM_AbsenceInternat, CM_Stage, CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement,
                     CM_Conseil, CM_SessionConseil, CM_Rencontre, CM_ResponsableSansEleve,
                     CM_MaitreDeStageSansEleve, CM_MotDePasse)

enum class TypeOrigineCreationLettreType : core::Byte {
  OCLT_Utilisateur,
  OCLT_Pre_RespAbsenceEleve1erEnvoi,
  OCLT_Pre_RespAbsenceEleve1erRappel,
  OCLT_Pre_RespAbsenceEleve2emeRappel,
  OCLT_Pre_RespRetardEleve1erEnvoi,
  OCLT_Pre_RespPunitionDevoirSup,
  OCLT_Pre_RespPunitionExclusionCours,
  OCLT_Pre_RespPunitionRetenue,
  OCLT_Pre_RespPunitionTIG,
  OCLT_Pre_RespSanctionAvertissement,
  OCLT_Pre_RespSanctionBlame,
  OCLT_Pre_RespSanctionExclusionDefinitive,
  OCLT_Pre_RespSanctionExclusionTemporaire,
  OCLT_Pre_RespSanctionExclusionInternat,
  OCLT_Pre_RespSanctionExclusionDP,
  OCLT_Pre_RespCertifScoSimple,
  OCLT_Pre_RespCertifScoDouble,
  OCLT_Pre_RespDecharge,
  OCLT_Pre_RespASSR,
  OCLT_Pre_RespSiteInternet,
  OCLT_Pre_RespVisiteMedicale,
  OCLT_Pre_RespConvocationsConseils,
  OCLT_Pre_ProfMotDePasse,
  OCLT_Pre_ProfDemandeDeRemplacement,
  OCLT_Pre_ProfRemplacement,
  OCLT_Pre_ProfConvocationsConseils,
  OCLT_Pre_ProfAbsencesProf,
  OCLT_Pre_MDSAbsencesStagiaire,
  OCLT_Pre_MDSConventionStageCLG,
  OCLT_Pre_MDSConventionStageLP,
  OCLT_Pre_IPREspaceAcademie,
  OCLT_Pre_EleveConvocationConseils,
  OCLT_Pre_EleveCertifScoDouble,
  OCLT_Pre_PersonnelConvocationConseils
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_RespAbsenceEleve1erEnvoi,
                     OCLT_Pre_RespAbsenceEleve1erRappel, OCLT_Pre_RespAbsenceEleve2emeRappel,
                     OCLT_Pre_RespRetardEleve1erEnvoi, OCLT_Pre_RespPunitionDevoirSup,
                     OCLT_Pre_RespPunitionExclusionCours, OCLT_Pre_RespPunitionRetenue, OCLT_Pre_RespPunitionTIG,
                     OCLT_Pre_RespSanctionAvertissement, OCLT_Pre_RespSanctionBlame,
                     OCLT_Pre_RespSanctionExclusionDefinitive, OCLT_Pre_RespSanctionExclusionTemporaire,
                     OCLT_Pre_RespSanctionExclusionInternat, OCLT_Pre_RespSanctionExclusionDP,
                     OCLT_Pre_RespCertifScoSimple, OCLT_Pre_RespCertifScoDouble, OCLT_Pre_RespDecharge,
                     OCLT_Pre_RespASSR, OCLT_Pre_RespSiteInternet, OCLT_Pre_RespVisiteMedicale,
                     OCLT_Pre_RespConvocationsConseils, OCLT_Pre_ProfMotDePasse, OCLT_Pre_ProfDemandeDeRemplacement,
                     OCLT_Pre_ProfRemplacement, OCLT_Pre_ProfConvocationsConseils, OCLT_Pre_ProfAbsencesProf,
                     OCLT_Pre_MDSAbsencesStagiaire, OCLT_Pre_MDSConventionStageCLG, OCLT_Pre_MDSConventionStageLP,
                     OCLT_Pre_IPREspaceAcademie, OCLT_Pre_EleveConvocationConseils, OCLT_Pre_EleveCertifScoDouble,
                     OCLT_Pre_PersonnelConvocationConseils)

inline constexpr core::Integer kDernierGenreIndividuMessage =
    static_cast<core::Integer>(TypeGenreIndividuMessage::GIM_RespEntreprise);
inline constexpr core::Integer kDerniereCategorieMessage = static_cast<core::Integer>(TypeCategorieMessage::CM_MotDePasse);
inline constexpr core::Integer kDerniereOrigineCreationLettreType =
    static_cast<core::Integer>(TypeOrigineCreationLettreType::OCLT_Pre_PersonnelConvocationConseils);

core::Integer GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur);
core::Integer CategorieMessageEnEntier(TypeCategorieMessage AValeur);
core::Integer OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur);

}  // namespace model::shared
