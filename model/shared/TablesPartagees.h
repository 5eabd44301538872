#pragma once
// The shared school-base reference tables, in their least form: each holds
// the rows, indexes, lookups, defaults, built-in numbers and
// modifiable/deletable answers that the rest of the system relies on, and
// nothing else yet. What each one is asked for, gathered from its users:
//
// Geography and contacts
// - TXiPays: Ident, Code (3), Nom (30), Nationalite (30); indexes by Nom and
//   by Nationalite; built-in rows refused.
// - TXiDepartement: Ident, Code (3), Libelle (30); unique index by Code;
//   NumeroArticleDeCode normalises a copy of the code (trimmed, upper case,
//   a number padded with "0" to three characters); StrCodeDepartement (the
//   stored code, empty for no row); the display form drops the "0" of a
//   three-character code; built-in rows refused.
// - TXiVille (TXiDepartement): Ident, Libelle, NumeroDepartement,
//   CodeCommuneInsee; index by Libelle and department,
//   NumeroArticleDeLibelleEtDepartement.
// - TXiCoordonnees (TXiDepartement, TXiPays, TXiVille): addresses 1 to 4,
//   CodePostal, NumeroVille, NumeroDepartement, NumeroPays, AdressePrivee,
//   TelephoneFixe, TelephonePortable (Indicatif, Numero), SMSAutorise,
//   AutreTelephone, EMail, EMailAutorise, CourrierPapierAutorise,
//   SiteInternet; a new row allows paper mail only, is not private, has no
//   town, department or country and the table's default dialling code as
//   mobile prefix; NumeroVille, GetEmail, NumeroDepartement (own, else the
//   town's, else 0), NumerosArticlesDeVilleNumero; built-in rows refused.
// - TXiCivilite: Ident, OrigineCreation (OCC_...), Nom; index on the origin
//   without the user rows and index on the name; NumeroArticleDeNom,
//   TrouverNumeroDeNom, RechercherOrigineCreationCiviliteAvantMarvix ("M.",
//   "Mlle", "Mme" 1 to 3, the couple's form of the product 4, else 0),
//   LaCiviliteNeCorrespondPasALaCiviliteVide; built-in rows refused.
// Staff
// - TXiAuthentifiant: Ident, GenreAuthentifiant, GenreConnexion, Login (68
//   encoded bytes), MotDePasse (28 encoded bytes), MasquerMDP,
//   GenreModifMDP, DateModifMDP; unique index (Login, GenreConnexion,
//   GenreAuthentifiant), index (GenreAuthentifiant, GenreConnexion);
//   NumeroArticleDeLoginGenreConnexionEtGenreAuth; a new row: MasquerMDP
//   false, empty login and password, TMMDP_Initialisation, now; no empty row.
// - TXiAutorisationProfesseur: Ident, OrigineCreation (OCAPr_...), Libelle,
//   AutBrisquet, AutModeEnseignant, AutInternet, AutVad; index by Libelle,
//   NumeroArticleDeLibelle, origin lookup, NumeroProfil1 (profile of origin
//   OCAPr_Pre_Profil1, 0 none), InitAutorisationCompetence; built-in rows.
// - TXiStatut (NumeroStatutDefinitif), TXiGrade, TXiFonctionProf,
//   TXiModaliteAffectation, TXiModaliteService: Ident, OrigineCreation,
//   Libelle; NumeroArticleDeLibelle, NumeroArticleDOrigineCreationSaufUtilisateur
//   (origin 0 never matches); built-in rows refused.
// - TXiNatureSupport: Ident, OrigineCreation (OCNS_...), Libelle (25);
//   a target of the teachers' references.
// - TXiContraintesProfesseur (TParametresGrille): the teacher's timetable
//   constraints; InitialiserArticle gives the default constraints.
// - TXiInspecteurPedagogique (TXiAuthentifiant, TXiCivilite, TXiCoordonnees):
//   Nom, Prenom, NumeroCivilite, NumeroAuthentifiant, NumeroAuthentifiantCAS,
//   NumeroCoordonnees; index by Nom and Prenom, TrouverNumeroDeNomEtPrenom
//   (accent flag), the inspectors of an authentication row by each of the
//   two fields; built-in rows refused.
// - TXiDiscipline (TXiDisciplineGEP): Ident, Nom (8), NumeroDisciplineGEP,
//   Libelle (15); index by name, index by Libelle and Nom;
//   NumeroAncienArticleVideZKT (the row of empty Nom); built-in rows refused.
// - TXiDisciplineGEP: Ident, Nom (5), Libelle (10).
// Subjects, levels, programmes
// - TXiMatiere (TParametresPrevisionnel, TXiDiscipline, TXiMetaMatiere):
//   Code, Libelle, LibelleLong, CouleurMatiere, NumeroMetaMatiere,
//   NumeroDiscipline, EffectifParGroupe, EstExtraite, ValeurTriMatiere,
//   EstSpecialite, EstLVE; index by meta-subject, order by label and code;
//   StrCodeMatiere, EstLVE, EstUneLV1, EstUneLV2, GetNumeroMetaMatiere,
//   NumerosArticlesDeMetaMatiereNumero, EstLArticleVide (no label, no code);
//   NumeroArticleVide, neither modifiable nor deletable; a new row: colour
//   $C0C0C0, sort value $80000001, no discipline or meta-subject, the
//   forecast's students per group, not extracted.
// - TXiMetaMatiere (TXiPilierDeCompetence): OrigineCreation, Libelle (30),
//   LibelleLong (50), CouleurMeta, Ordre, EstAffichee,
//   NumeroPilierDeCompetence; indexes by label, by order and label;
//   TrouverNumeroDeLibelle (accent flag), EstLVE (LV1, LV2),
//   EstHistoireDesArts, NumeroPilierAssocie,
//   NumerosArticlesDePilierDeCompetenceNumero; a new row: Ordre $FFFFFFFF,
//   EstAffichee, origin 0, CouleurMeta $FFFF; only user rows modifiable
//   and deletable.
// - TXiNiveau: OrigineCreation (OCN_...), Libelle, TexteInformatif,
//   PublierTexteInformatif; index by label; GetNumeroNiveauDeLibelle (0 for
//   an empty label, first key field, case ignored), GetNumeroNiveauTroisieme,
//   EstUnNiveauCollege ("6EME" to "3EME"), EstUnNiveauLycee ("2NDE",
//   "1ERE", "TERMINALE"); absent and built-in (origins 1 to 7) levels are
//   neither modifiable nor deletable; a new row has origin 0.
// - TXiMEF (TXiMEFGEP, TXiNiveau, TParametresPrevisionnel): Matricule, Code,
//   Code2, Libelle, LibelleLong, NumeroNiveau, NumeroMEFGEP,
//   EffectifParClasse, EffectifMEF, CreationManuelle;
//   NumeroArticleDeCodeEtCode2; a new row has the forecast's students per
//   class.
// - TXiMEFGEP (TXiMEFStat4GEP): Matricule (11), Code (6), Code2 (5), Libelle
//   (6), LibelleLong (40), Effectif, NumeroMEFStat4.
// - TXiMEFStat4GEP: Code (4), IndemnitePP; unique index by Code; Existe
//   (code cut to four units; number and found).
// - TXiExamenScolaire: OrigineCreation, Abreviation (20), LibelleCourt (50),
//   LibelleLong (80), LibelleOption (50); a new row has origin 0; built-in
//   rows refused.
// - TXiPilierDeCompetence: OrigineCreation (OCPIL_...), Code, Libelle,
//   LibelleCourt, Ordre (unique), SousItemAutorise, DepuisXML; the special
//   pillars by code (case, diacritics and surrounding blanks ignored) and
//   their LePilierDeCompetenceEst... tests, GetNumeroParCode,
//   OrigineCreationPilierDeCode, NumeroArticleDOrdre,
//   NumerosArticlesTriesParOrdre, NumerosArticlesPiliersPersos, the default
//   pillars of college and lycée, the default percentages, the prefixes;
//   every pillar modifiable and deletable.
// Establishments
// - TXiEtablissement (TXiCoordonnees, TXiGenreEtablissement, TXiZone): Nom,
//   Abreviation, Sigle, Utilisation, NumeroCoordonnees,
//   NumeroGenreEtablissement, NumeroRNE, Academie, NumeroZone, Statut; index
//   by NumeroRNE; NumeroArticleDeRNENumero, NumerosArticlesDeNom,
//   NumerosArticlesDeZoneNumero; Existe.
// - TXiGenreEtablissement: OrigineCreation (OCGE_...), Libelle (25); origin
//   lookup, unique lookup by Libelle; built-in rows refused.
// - TXiZone: OrigineCreation (OCZ_...), Ordre, Libelle (20); origin lookup,
//   unique lookup by Libelle.
// Students
// - TXiMotifDeSortie, TXiStatutEleve: LibelleLong (40), LibelleCourt (10),
//   CodeSconet (2); TXiProvenance: the same with CodeSconet (1).
// - TXiRegimeEleve: LibelleCourt, LibelleLong, GenreRegime (meals),
//   Internat, CodeSconet; unique lookup by LibelleLong.
// - TXiDossierMedical: NomMedecin, TelephoneMedecin,
//   HospitatlisationAutorise, Commentaire, CommentaireParent.
// - TXiFichierExterne: Genre, CheminRelatif, Taille, Checksum; NomFichier,
//   TailleFichier, the files of a kind, FichierExisteDejaEnBase, the
//   modified/renamed tests, MakeCheminRelatif; TResultatFichierExterne and
//   its ten codes and texts.
//
// Constructors take the tables (and parameter sets) each line names, in
// that order. Every Numero<Y> field whose table the constructor receives is
// declared as a nullable reference, so that no referenced row is deleted
// silently. Teachers are TableQdr_Professeur.
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_Zone.h"
// Guardians and their lists; the base's establishments, exit regimes and AHE codes.
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_Responsable.h"
