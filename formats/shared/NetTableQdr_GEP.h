#pragma once
// Stored formats of the national-import staging tables: the current
// layouts, and the read-only layouts of the timetabling product's older
// bases (before 14.0.99.0 and, for six tables, before 16.0.0.0; MEFGEP's
// second old layout ends before 15.0.99.0). A base written by any other
// product is read with the current layout whatever its version.
//
// Byte layouts (packed, little-endian; (N) a short string of capacity N: a
// 16-bit length then N UTF-16 units; WN an ANSI string of width N: a length
// byte then N-1 Windows-1252 bytes, cut to the row's capacity on reading;
// Traite and the other flags are one byte, any non-zero byte true):
//   ALTERNANCEGEP  124: Ident 0, Code(3) 4, Numerateur 12, CodeOfficiel(1) 16, LibelleCourt(10) 20, LibelleLong(40) 42
//           <16.0  125: the same, then Traite 124 (not read)
//           <15.0   68: Ident 0, Code W4 4, Numerateur 8, CodeOfficiel W2 12, LibelleCourt W11 14, LibelleLong W41 25,
//                       Traite 66 (not read), filler
//   CONSTANTEGEP   216: Ident 0, NombreSemainesAnnuelles 4, DebutSequenceRepas 8, DureeSequenceRepas 12,
//                       25 x (HeureDebut, Duree) 16; the same before 15.0
//   DISCIPLINEGEP   38: Ident 0, Nom(5) 4, Libelle(10) 16
//           <16.0   39: the same, then Traite 38 (not read)
//           <15.0   24: Ident 0, Nom W6 4, Libelle W11 10, Traite 21 (not read), filler 2
//   MEFSTAT4GEP     15: Ident 0, Code(4) 4, IndemnitePP 14
//           <15.0   12: Ident 0, Code W5 4, IndemnitePP 9, filler 2
//   MEFGEP         158: Ident 0, Matricule(11) 4, Code(6) 28, Code2(5) 42, Libelle(6) 54, LibelleLong(40) 68,
//                       Effectif 150, IdentMEFStat4 154
//           <15.0.99 164: offsets 0-153 the same, then CodeMEFStat4(4) 154
//           <15.0   92: Ident 0, Matricule W12 4, Code W7 16, Code2 W6 23, Libelle W7 29, LibelleLong W44 36,
//                       Effectif 80, CodeMEFStat4 W8 84
//   MODALITEGEP     12: Ident 0, Code(2) 4, Traite 10, CoEns 11
//           <15.0   12: Ident 0, Code W3 4, Traite 7, CoEns 8, filler 3
//   SALLEGEP        37: Ident 0, Nom(15) 4, Traite 36
//           <15.0   24: Ident 0, Nom W16 4, Traite 20, filler 3
//   GROUPEGEP       61: Ident 0, Nom(16) 4, Effectif 38, Traite 42, ANFF(4) 43, IdentEtablissementBase 53,
//                       IdentContrat 57
//           <16.0   61: the same with the old IdentEtablissement at 53
//           <15.0   44: Ident 0, Nom W20 4, Effectif 24, Traite 28, ANFF W7 29, IdentEtablissement 36, IdentContrat 40
//   PROFESSEURGEP  250: Ident 0, NumeroIndividu(10) 4, IdentDiscipline 26, Nom(30) 30, Prenom(16) 92,
//                       Abreviation(5) 126, Sexe 138, Traite 142, IdentEtablissement 143, TypeRessourceProf 147,
//                       Fonction(50) 148; the same before 16.0 with an old establishment ident
//           <15.0  140: Ident 0, NumeroIndividu W12 4, IdentDiscipline 16, Nom W31 20, Prenom W17 51,
//                       Abreviation W8 68, Sexe 76, Traite 80, filler 3, IdentEtablissement 84,
//                       TypeRessourceProf 88, Fonction W51 89
//   MATIEREGEP     172: Ident 0, Matricule(6) 4, Code(6) 18, Libelle(25) 32, LibelleLong(40) 84, ETP 166,
//                       Traite 167, IdentEtablissement 168; the same before 16.0 with an old establishment ident
//           <15.0   92: Ident 0, Matricule W7 4, Code W7 11, Libelle W26 18, LibelleLong W41 44, ETP 85, Traite 86,
//                       filler, IdentEtablissement 88
//   DIVISIONGEP     66: Ident 0, Nom(16) 4, Effectif 38, Partie 42, IdentProfPrincipal 43, Traite 47, ANFF(4) 48,
//                       IdentEtablissementBase 58, IdentContrat 62
//           <16.0   66: the same with the old IdentEtablissement at 58
//           <15.0   52: Ident 0, Nom W20 4, Effectif 24, Partie 28, filler 3, IdentProfPrincipal 32, Traite 36,
//                       ANFF W7 37, IdentEtablissement 44, IdentContrat 48
//   RELATIONMATIEREMATIEREGEP 40: Ident 0, IdentMatiere 4, IdentMatiereGEP 8, CodeMatiereGEP(6) 12,
//                       MatriculeMatiereGEP(6) 26
//           <15.0   28: Ident 0, IdentMatiere 4, IdentMatiereGEP 8, CodeMatiereGEP W7 12, MatriculeMatiereGEP W9 19
//
// The old establishment idents go through the converter dictionary's
// translator kNomTranslateurEtablissementsZKT before they are converted.
// Nothing else in the system registers it, so for a timetabling base before
// 16.0 the instanciators of these tables register one that gives every old
// ident the principal base establishment's ident (0 without one, the row
// then kept with its reference error): without it every old row of the four
// tables would be dropped.
#include "formats/shared/NetTableQdr_Calendrier.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_SalleGEP.h"

namespace formats::shared {

using model::shared::TypeAlternanceGEP;
using model::shared::TypeConstanteGEP;
using model::shared::TypeDisciplineGEP;
using model::shared::TypeDivisionGEP;
using model::shared::TypeGroupeGEP;
using model::shared::TypeMatiereGEP;
using model::shared::TypeMEFGEP;
using model::shared::TypeMEFStat4GEP;
using model::shared::TypeModaliteGEP;
using model::shared::TypeProfesseurGEP;
using model::shared::TypeRelationMatiereMatiereGEP;
using model::shared::TypeSalleGEP;
using model::shared::TypeSequencesEtDurees;

// Its name in the base's converter dictionary.
inline constexpr const char16_t* kNomTranslateurEtablissementsZKT = u"SuppressionEtablissementZKTAvantMarvix";

#pragma pack(push, 1)
struct TypeNetAlternanceGEP {
  static constexpr Integer kTailleBrute = 124;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<3> Code;
  Cardinal Numerateur = 0;
  core::_TYPE_CHAINE_COURTE<1> CodeOfficiel;
  core::_TYPE_CHAINE_COURTE<10> LibelleCourt;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
};
struct TypeNetAlternanceGEPZKTAvant1600 {
  static constexpr Integer kTailleBrute = 125;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<3> Code;
  Cardinal Numerateur = 0;
  core::_TYPE_CHAINE_COURTE<1> CodeOfficiel;
  core::_TYPE_CHAINE_COURTE<10> LibelleCourt;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
  Byte Traite = 0;
};
struct TypeNetAlternanceGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 68;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<4> Code;
  Cardinal Numerateur = 0;
  TypeChaineAnsiAncienne<2> CodeOfficiel;
  TypeChaineAnsiAncienne<11> LibelleCourt;
  TypeChaineAnsiAncienne<41> LibelleLong;
  Byte Traite = 0;
  Byte Bourrage = 0;
};

struct TypeNetConstanteGEP {
  static constexpr Integer kTailleBrute = 216;
  Cardinal Ident = 0;
  Cardinal NombreSemainesAnnuelles = 0;
  Cardinal DebutSequenceRepas = 0;
  Cardinal DureeSequenceRepas = 0;
  TypeSequencesEtDurees SequenceEtDuree{};
};

struct TypeNetDisciplineGEP {
  static constexpr Integer kTailleBrute = 38;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<5> Nom;
  core::_TYPE_CHAINE_COURTE<10> Libelle;
};
struct TypeNetDisciplineGEPZKTAvant1600 {
  static constexpr Integer kTailleBrute = 39;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<5> Nom;
  core::_TYPE_CHAINE_COURTE<10> Libelle;
  Byte Traite = 0;
};
struct TypeNetDisciplineGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 24;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<6> Nom;
  TypeChaineAnsiAncienne<11> Libelle;
  Byte Traite = 0;
  Byte Bourrage[2] = {};
};

struct TypeNetMEFStat4GEP {
  static constexpr Integer kTailleBrute = 15;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<4> Code;
  Byte IndemnitePP = 0;
};
struct TypeNetMEFStat4GEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<5> Code;
  Byte IndemnitePP = 0;
  Byte Bourrage[2] = {};
};

struct TypeNetMEFGEP {
  static constexpr Integer kTailleBrute = 158;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<11> Matricule;
  core::_TYPE_CHAINE_COURTE<6> Code;
  core::_TYPE_CHAINE_COURTE<5> Code2;
  core::_TYPE_CHAINE_COURTE<6> Libelle;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
  Cardinal Effectif = 0;
  Cardinal IdentMEFStat4 = 0;
};
struct TypeNetMEFGEPAvant1600 {
  static constexpr Integer kTailleBrute = 164;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<11> Matricule;
  core::_TYPE_CHAINE_COURTE<6> Code;
  core::_TYPE_CHAINE_COURTE<5> Code2;
  core::_TYPE_CHAINE_COURTE<6> Libelle;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
  Cardinal Effectif = 0;
  core::_TYPE_CHAINE_COURTE<4> CodeMEFStat4;
};
struct TypeNetMEFGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 92;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<12> Matricule;
  TypeChaineAnsiAncienne<7> Code;
  TypeChaineAnsiAncienne<6> Code2;
  TypeChaineAnsiAncienne<7> Libelle;
  TypeChaineAnsiAncienne<44> LibelleLong;
  Cardinal Effectif = 0;
  TypeChaineAnsiAncienne<8> CodeMEFStat4;
};

struct TypeNetModaliteGEP {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<2> Code;
  Byte Traite = 0;
  Byte CoEns = 0;
};
struct TypeNetModaliteGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<3> Code;
  Byte Traite = 0;
  Byte CoEns = 0;
  Byte Bourrage[3] = {};
};

struct TypeNetSalleGEP {
  static constexpr Integer kTailleBrute = 37;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<15> Nom;
  Byte Traite = 0;
};
struct TypeNetSalleGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 24;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<16> Nom;
  Byte Traite = 0;
  Byte Bourrage[3] = {};
};

struct TypeNetGroupeGEP {
  static constexpr Integer kTailleBrute = 61;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<16> Nom;
  Cardinal Effectif = 0;
  Byte Traite = 0;
  TChaineCourteDecalee<4> ANFF;
  Cardinal IdentEtablissementBase = 0;
  Cardinal IdentContrat = 0;
};
struct TypeNetGroupeGEPZKTAvant1600 {
  static constexpr Integer kTailleBrute = 61;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<16> Nom;
  Cardinal Effectif = 0;
  Byte Traite = 0;
  TChaineCourteDecalee<4> ANFF;
  Cardinal IdentEtablissement = 0;
  Cardinal IdentContrat = 0;
};
struct TypeNetGroupeGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 44;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<20> Nom;
  Cardinal Effectif = 0;
  Byte Traite = 0;
  TypeChaineAnsiAncienne<7> ANFF;
  Cardinal IdentEtablissement = 0;
  Cardinal IdentContrat = 0;
};

// The same bytes before 16.0, with an old establishment ident.
struct TypeNetProfesseurGEP {
  static constexpr Integer kTailleBrute = 250;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<10> NumeroIndividu;
  Cardinal IdentDiscipline = 0;
  core::_TYPE_CHAINE_COURTE<30> Nom;
  core::_TYPE_CHAINE_COURTE<16> Prenom;
  core::_TYPE_CHAINE_COURTE<5> Abreviation;
  Cardinal Sexe = 0;
  Byte Traite = 0;
  Cardinal IdentEtablissement = 0;
  Byte TypeRessourceProf = 0;
  core::_TYPE_CHAINE_COURTE<50> Fonction;
};
using TypeNetProfesseurGEPZKTAvant1600 = TypeNetProfesseurGEP;
struct TypeNetProfesseurGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 140;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<12> NumeroIndividu;
  Cardinal IdentDiscipline = 0;
  TypeChaineAnsiAncienne<31> Nom;
  TypeChaineAnsiAncienne<17> Prenom;
  TypeChaineAnsiAncienne<8> Abreviation;
  Cardinal Sexe = 0;
  Byte Traite = 0;
  Byte Bourrage[3] = {};
  Cardinal IdentEtablissement = 0;
  Byte TypeRessourceProf = 0;
  TypeChaineAnsiAncienne<51> Fonction;
};

// The same bytes before 16.0, with an old establishment ident.
struct TypeNetMatiereGEP {
  static constexpr Integer kTailleBrute = 172;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<6> Matricule;
  core::_TYPE_CHAINE_COURTE<6> Code;
  core::_TYPE_CHAINE_COURTE<25> Libelle;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
  Byte ETP = 0;
  Byte Traite = 0;
  Cardinal IdentEtablissement = 0;
};
using TypeNetMatiereGEPZKTAvant1600 = TypeNetMatiereGEP;
struct TypeNetMatiereGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 92;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<7> Matricule;
  TypeChaineAnsiAncienne<7> Code;
  TypeChaineAnsiAncienne<26> Libelle;
  TypeChaineAnsiAncienne<41> LibelleLong;
  Byte ETP = 0;
  Byte Traite = 0;
  Byte Bourrage = 0;
  Cardinal IdentEtablissement = 0;
};

struct TypeNetDivisionGEP {
  static constexpr Integer kTailleBrute = 66;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<16> Nom;
  Cardinal Effectif = 0;
  Byte Partie = 0;
  Cardinal IdentProfPrincipal = 0;
  Byte Traite = 0;
  core::_TYPE_CHAINE_COURTE<4> ANFF;
  Cardinal IdentEtablissementBase = 0;
  Cardinal IdentContrat = 0;
};
struct TypeNetDivisionGEPZKTAvant1600 {
  static constexpr Integer kTailleBrute = 66;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<16> Nom;
  Cardinal Effectif = 0;
  Byte Partie = 0;
  Cardinal IdentProfPrincipal = 0;
  Byte Traite = 0;
  core::_TYPE_CHAINE_COURTE<4> ANFF;
  Cardinal IdentEtablissement = 0;
  Cardinal IdentContrat = 0;
};
struct TypeNetDivisionGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 52;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<20> Nom;
  Cardinal Effectif = 0;
  Byte Partie = 0;
  Byte Bourrage[3] = {};
  Cardinal IdentProfPrincipal = 0;
  Byte Traite = 0;
  TypeChaineAnsiAncienne<7> ANFF;
  Cardinal IdentEtablissement = 0;
  Cardinal IdentContrat = 0;
};

struct TypeNetRelationMatiereMatiereGEP {
  static constexpr Integer kTailleBrute = 40;
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  Cardinal IdentMatiereGEP = 0;
  core::_TYPE_CHAINE_COURTE<6> CodeMatiereGEP;
  core::_TYPE_CHAINE_COURTE<6> MatriculeMatiereGEP;
};
struct TypeNetRelationMatiereMatiereGEPZKTAvant1500 {
  static constexpr Integer kTailleBrute = 28;
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  Cardinal IdentMatiereGEP = 0;
  TypeChaineAnsiAncienne<7> CodeMatiereGEP;
  TypeChaineAnsiAncienne<9> MatriculeMatiereGEP;
};
#pragma pack(pop)

QUORVEL_DECRIRE_RECORD(TypeNetAlternanceGEP, Ident, Code, Numerateur, CodeOfficiel, LibelleCourt, LibelleLong)
QUORVEL_DECRIRE_RECORD(TypeNetAlternanceGEPZKTAvant1600, Ident, Code, Numerateur, CodeOfficiel, LibelleCourt,
                       LibelleLong, Traite)
QUORVEL_DECRIRE_RECORD(TypeNetAlternanceGEPZKTAvant1500, Ident, Code, Numerateur, CodeOfficiel, LibelleCourt,
                       LibelleLong, Traite, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetConstanteGEP, Ident, NombreSemainesAnnuelles, DebutSequenceRepas, DureeSequenceRepas,
                       SequenceEtDuree)
QUORVEL_DECRIRE_RECORD(TypeNetDisciplineGEP, Ident, Nom, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetDisciplineGEPZKTAvant1600, Ident, Nom, Libelle, Traite)
QUORVEL_DECRIRE_RECORD(TypeNetDisciplineGEPZKTAvant1500, Ident, Nom, Libelle, Traite, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetMEFStat4GEP, Ident, Code, IndemnitePP)
QUORVEL_DECRIRE_RECORD(TypeNetMEFStat4GEPZKTAvant1500, Ident, Code, IndemnitePP, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetMEFGEP, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4)
QUORVEL_DECRIRE_RECORD(TypeNetMEFGEPAvant1600, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif,
                       CodeMEFStat4)
QUORVEL_DECRIRE_RECORD(TypeNetMEFGEPZKTAvant1500, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif,
                       CodeMEFStat4)
QUORVEL_DECRIRE_RECORD(TypeNetModaliteGEP, Ident, Code, Traite, CoEns)
QUORVEL_DECRIRE_RECORD(TypeNetModaliteGEPZKTAvant1500, Ident, Code, Traite, CoEns, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetSalleGEP, Ident, Nom, Traite)
QUORVEL_DECRIRE_RECORD(TypeNetSalleGEPZKTAvant1500, Ident, Nom, Traite, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetGroupeGEP, Ident, Nom, Effectif, Traite, ANFF, IdentEtablissementBase, IdentContrat)
QUORVEL_DECRIRE_RECORD(TypeNetGroupeGEPZKTAvant1600, Ident, Nom, Effectif, Traite, ANFF, IdentEtablissement,
                       IdentContrat)
QUORVEL_DECRIRE_RECORD(TypeNetGroupeGEPZKTAvant1500, Ident, Nom, Effectif, Traite, ANFF, IdentEtablissement,
                       IdentContrat)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurGEP, Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom, Abreviation, Sexe,
                       Traite, IdentEtablissement, TypeRessourceProf, Fonction)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurGEPZKTAvant1500, Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom,
                       Abreviation, Sexe, Traite, Bourrage, IdentEtablissement, TypeRessourceProf, Fonction)
QUORVEL_DECRIRE_RECORD(TypeNetMatiereGEP, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, IdentEtablissement)
QUORVEL_DECRIRE_RECORD(TypeNetMatiereGEPZKTAvant1500, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
                       Bourrage, IdentEtablissement)
QUORVEL_DECRIRE_RECORD(TypeNetDivisionGEP, Ident, Nom, Effectif, Partie, IdentProfPrincipal, Traite, ANFF,
                       IdentEtablissementBase, IdentContrat)
QUORVEL_DECRIRE_RECORD(TypeNetDivisionGEPZKTAvant1600, Ident, Nom, Effectif, Partie, IdentProfPrincipal, Traite, ANFF,
                       IdentEtablissement, IdentContrat)
QUORVEL_DECRIRE_RECORD(TypeNetDivisionGEPZKTAvant1500, Ident, Nom, Effectif, Partie, Bourrage, IdentProfPrincipal,
                       Traite, ANFF, IdentEtablissement, IdentContrat)
QUORVEL_DECRIRE_RECORD(TypeNetRelationMatiereMatiereGEP, Ident, IdentMatiere, IdentMatiereGEP, CodeMatiereGEP,
                       MatriculeMatiereGEP)
QUORVEL_DECRIRE_RECORD(TypeNetRelationMatiereMatiereGEPZKTAvant1500, Ident, IdentMatiere, IdentMatiereGEP,
                       CodeMatiereGEP, MatriculeMatiereGEP)

// ---- stored-format classes ----

QUORVEL_NET_QDR_COURANT(TNetAlternanceGEP, TypeAlternanceGEP, TypeNetAlternanceGEP)
QUORVEL_NET_QDR_LECTURE(TNetAlternanceGEPZKTAvant1600, TypeAlternanceGEP, TypeNetAlternanceGEPZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetAlternanceGEPZKTAvant1500, TypeAlternanceGEP, TypeNetAlternanceGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetConstanteGEP, TypeConstanteGEP, TypeNetConstanteGEP)
QUORVEL_NET_QDR_LECTURE(TNetConstanteGEPZKTAvant1500, TypeConstanteGEP, TypeNetConstanteGEP)
QUORVEL_NET_QDR_COURANT(TNetDisciplineGEP, TypeDisciplineGEP, TypeNetDisciplineGEP)
QUORVEL_NET_QDR_LECTURE(TNetDisciplineGEPZKTAvant1600, TypeDisciplineGEP, TypeNetDisciplineGEPZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetDisciplineGEPZKTAvant1500, TypeDisciplineGEP, TypeNetDisciplineGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetMEFStat4GEP, TypeMEFStat4GEP, TypeNetMEFStat4GEP)
QUORVEL_NET_QDR_LECTURE(TNetMEFStat4GEPZKTAvant1500, TypeMEFStat4GEP, TypeNetMEFStat4GEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetMEFGEP, TypeMEFGEP, TypeNetMEFGEP)
QUORVEL_NET_QDR_LECTURE(TNetMEFGEPZKTAvant1600, TypeMEFGEP, TypeNetMEFGEPAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetMEFGEPZKTAvant1500, TypeMEFGEP, TypeNetMEFGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetModaliteGEP, TypeModaliteGEP, TypeNetModaliteGEP)
QUORVEL_NET_QDR_LECTURE(TNetModaliteGEPZKTAvant1500, TypeModaliteGEP, TypeNetModaliteGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetSalleGEP, TypeSalleGEP, TypeNetSalleGEP)
QUORVEL_NET_QDR_LECTURE(TNetSalleGEPZKTAvant1500, TypeSalleGEP, TypeNetSalleGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetGroupeGEP, TypeGroupeGEP, TypeNetGroupeGEP)
QUORVEL_NET_QDR_LECTURE(TNetGroupeGEPZKTAvant1600, TypeGroupeGEP, TypeNetGroupeGEPZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetGroupeGEPZKTAvant1500, TypeGroupeGEP, TypeNetGroupeGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetProfesseurGEP, TypeProfesseurGEP, TypeNetProfesseurGEP)
QUORVEL_NET_QDR_LECTURE(TNetProfesseurGEPZKTAvant1600, TypeProfesseurGEP, TypeNetProfesseurGEPZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetProfesseurGEPZKTAvant1500, TypeProfesseurGEP, TypeNetProfesseurGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetMatiereGEP, TypeMatiereGEP, TypeNetMatiereGEP)
QUORVEL_NET_QDR_LECTURE(TNetMatiereGEPZKTAvant1600, TypeMatiereGEP, TypeNetMatiereGEPZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetMatiereGEPZKTAvant1500, TypeMatiereGEP, TypeNetMatiereGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetDivisionGEP, TypeDivisionGEP, TypeNetDivisionGEP)
QUORVEL_NET_QDR_LECTURE(TNetDivisionGEPZKTAvant1600, TypeDivisionGEP, TypeNetDivisionGEPZKTAvant1600)
QUORVEL_NET_QDR_LECTURE(TNetDivisionGEPZKTAvant1500, TypeDivisionGEP, TypeNetDivisionGEPZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetRelationMatiereMatiereGEP, TypeRelationMatiereMatiereGEP,
                         TypeNetRelationMatiereMatiereGEP)
QUORVEL_NET_QDR_LECTURE(TNetRelationMatiereMatiereGEPZKTAvant1500, TypeRelationMatiereMatiereGEP,
                         TypeNetRelationMatiereMatiereGEPZKTAvant1500)

// ---- layout selection and instanciators, in the registry's order ----

#define QUORVEL_NET_GEP_TABLE_(Nom)                                                                  \
  TypeClasseNetXi ClasseNet##Nom(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion); \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& ANetBase);
QUORVEL_NET_GEP_TABLE_(AlternanceGEP)
QUORVEL_NET_GEP_TABLE_(ConstanteGEP)
QUORVEL_NET_GEP_TABLE_(DisciplineGEP)
QUORVEL_NET_GEP_TABLE_(MEFStat4GEP)
QUORVEL_NET_GEP_TABLE_(MEFGEP)
QUORVEL_NET_GEP_TABLE_(ModaliteGEP)
QUORVEL_NET_GEP_TABLE_(SalleGEP)
QUORVEL_NET_GEP_TABLE_(GroupeGEP)
QUORVEL_NET_GEP_TABLE_(ProfesseurGEP)
QUORVEL_NET_GEP_TABLE_(MatiereGEP)
QUORVEL_NET_GEP_TABLE_(DivisionGEP)
QUORVEL_NET_GEP_TABLE_(RelationMatiereMatiereGEP)
#undef QUORVEL_NET_GEP_TABLE_

// For a timetabling base before 16.0 whose converter dictionary lacks it,
// registers the translator of old establishment idents (see above) over
// ANetXi's in-memory base. Called by the instanciators of the four tables.
void AssurerTranslateurEtablissementsZKT(objectdb::TNetXi* ANetXi);

}  // namespace formats::shared
