#pragma once
// Stored formats of the national-import staging tables: the current
// layouts, and the read-only layouts of the timetabling product's older
// bases (before 14.0.99.0 and, for six tables, before 16.0.0.0; MEFGEP's
// second old layout ends before 15.0.99.0). A base written by any other
// product is read with the current layout whatever its version. Each old
// layout is declared as its differences from the next one
// (NetXiQdrDisposition.h), and so is read.
//
// Byte layouts (little-endian; packed, but for those before 15.0, unpacked
// records whose filler is their alignment's; (N) a short string of capacity
// N: a 16-bit length then N UTF-16 units; WN an ANSI string of width N: a
// length byte then N-1 Windows-1252 bytes, cut to the row's capacity on
// reading; Traite and the other flags are one byte, any non-zero byte true):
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
#include "formats/shared/NetXiQdrDisposition.h"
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

using core::Byte;
QUORVEL_TYPES_PARTAGES(TypeAlternanceGEP, TypeConstanteGEP, TypeDisciplineGEP, TypeDivisionGEP, TypeGroupeGEP,
                       TypeMatiereGEP, TypeMEFGEP, TypeMEFStat4GEP, TypeModaliteGEP, TypeProfesseurGEP,
                       TypeRelationMatiereMatiereGEP, TypeSalleGEP, TypeSequencesEtDurees)

// Its name in the base's converter dictionary.
inline constexpr const char16_t* kNomTranslateurEtablissementsZKT = u"SuppressionEtablissementZKTAvantMarvix";

// The staging tables' field names, stored and in the rows, and how their
// references and old readings go.
namespace gep {
QUORVEL_CHAMPS_NET(Ident, Code, Numerateur, CodeOfficiel, LibelleCourt, LibelleLong, Traite,
                   NombreSemainesAnnuelles, DebutSequenceRepas, DureeSequenceRepas, SequenceEtDuree, Nom, Libelle,
                   IndemnitePP, Matricule, Code2, Effectif, IdentMEFStat4, CodeMEFStat4, CoEns, ANFF,
                   IdentEtablissementBase, IdentEtablissement, IdentContrat, NumeroIndividu, IdentDiscipline, Prenom,
                   Abreviation, Sexe, TypeRessourceProf, Fonction, ETP, Partie, IdentProfPrincipal, IdentMatiere,
                   IdentMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP, NumeroEtablissementBase, NumeroContrat,
                   NumeroDiscipline, NumeroMEFStat4, NumeroProfPrincipal, NumeroMatiere, NumeroMatiereGEP)

// An old establishment ident through the translator (see above); raises
// the dictionary's not-found error without it.
Cardinal AncienEtablissementLu(const TNetXiQdr& ANet, Cardinal AAncienIdent, TRef<core::IErreur>& AErreur);
// The old teachers' discipline; the old empty discipline of the base's
// discipline table leaves none.
Cardinal AncienneDisciplineLue(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur);
// The old layouts name the MEFSTAT4 row by its code: an unknown code that
// is not empty is reported, the row kept without reference.
Cardinal MEFStat4DuCode(const TNetXiQdr& ANet, const String& ACode, TRef<core::IErreur>& AErreur);

using TEtablissement = TReference<NumeroEtablissementBase<>, model::shared::TXiEtablissementBase, true>;
using TEtablissementAncien = TLecturePar<NumeroEtablissementBase<>, &AncienEtablissementLu>;
template <bool NulEstErreurLu>
using TContrat = TReference<NumeroContrat<>, model::shared::TXiContrat, NulEstErreurLu, true>;
using TMEFStat4DuCode = TLecturePar<NumeroMEFStat4<>, &MEFStat4DuCode>;
// Groups and classes: before 16.0 an old establishment where they now name
// the base's; before 15.0 ANSI texts, and a zero contract an error as said.
using TGroupesAvant1600 = TRemplace<IdentEtablissementBase<>, IdentEtablissement<Cardinal, TEtablissementAncien>>;
template <bool ContratNulEstErreur>
using TGroupesAvant1500 = TDifferences<TRetype<Nom<TypeChaineAnsiAncienne<20>>>, TRetype<ANFF<TypeChaineAnsiAncienne<7>>>,
                                       TAutreRegle<IdentContrat<>, TContrat<ContratNulEstErreur>>, TAligne>;
}  // namespace gep

// ---- layouts, each old one after the next ----

struct TypeNetAlternanceGEP
    : TDispositionNet<124, gep::Ident<Cardinal>, gep::Code<core::TypeChaineCourte3>, gep::Numerateur<Cardinal>,
                      gep::CodeOfficiel<core::TypeChaineCourte1>, gep::LibelleCourt<core::TypeChaineCourte10>,
                      gep::LibelleLong<core::TypeChaineCourte40>> {};
struct TypeNetAlternanceGEPZKTAvant1600 : TAvant<TypeNetAlternanceGEP, 125, TAjoute<gep::Traite<Byte>>> {};
struct TypeNetAlternanceGEPZKTAvant1500
    : TAvant<TypeNetAlternanceGEPZKTAvant1600, 68, TRetype<gep::Code<TypeChaineAnsiAncienne<4>>>,
             TRetype<gep::CodeOfficiel<TypeChaineAnsiAncienne<2>>>,
             TRetype<gep::LibelleCourt<TypeChaineAnsiAncienne<11>>>,
             TRetype<gep::LibelleLong<TypeChaineAnsiAncienne<41>>>, TAligne> {};

// The same before 15.0.
struct TypeNetConstanteGEP : TDispositionNet<216, gep::Ident<Cardinal>, gep::NombreSemainesAnnuelles<Cardinal>,
                                             gep::DebutSequenceRepas<Cardinal>, gep::DureeSequenceRepas<Cardinal>,
                                             gep::SequenceEtDuree<TypeSequencesEtDurees>> {};

struct TypeNetDisciplineGEP : TDispositionNet<38, gep::Ident<Cardinal>, gep::Nom<core::TypeChaineCourte5>,
                                              gep::Libelle<core::TypeChaineCourte10>> {};
struct TypeNetDisciplineGEPZKTAvant1600 : TAvant<TypeNetDisciplineGEP, 39, TAjoute<gep::Traite<Byte>>> {};
struct TypeNetDisciplineGEPZKTAvant1500
    : TAvant<TypeNetDisciplineGEPZKTAvant1600, 24, TRetype<gep::Nom<TypeChaineAnsiAncienne<6>>>,
             TRetype<gep::Libelle<TypeChaineAnsiAncienne<11>>>, TAligne> {};

struct TypeNetMEFStat4GEP
    : TDispositionNet<15, gep::Ident<Cardinal>, gep::Code<core::TypeChaineCourte4>, gep::IndemnitePP<Byte>> {};
struct TypeNetMEFStat4GEPZKTAvant1500
    : TAvant<TypeNetMEFStat4GEP, 12, TRetype<gep::Code<TypeChaineAnsiAncienne<5>>>, TAligne> {};

// The old layouts name the MEFSTAT4 row by its code (gep::MEFStat4DuCode).
struct TypeNetMEFGEP
    : TDispositionNet<
          158, gep::Ident<Cardinal>, gep::Matricule<core::TypeChaineCourte11>, gep::Code<core::TypeChaineCourte6>,
          gep::Code2<core::TypeChaineCourte5>, gep::Libelle<core::TypeChaineCourte6>,
          gep::LibelleLong<core::TypeChaineCourte40>, gep::Effectif<Cardinal>,
          gep::IdentMEFStat4<Cardinal, TReference<gep::NumeroMEFStat4<>, model::shared::TXiMEFStat4GEP, false>>> {};
struct TypeNetMEFGEPAvant1600
    : TAvant<TypeNetMEFGEP, 164,
             TRemplace<gep::IdentMEFStat4<>, gep::CodeMEFStat4<core::TypeChaineCourte4, gep::TMEFStat4DuCode>>> {};
struct TypeNetMEFGEPZKTAvant1500
    : TAvant<TypeNetMEFGEPAvant1600, 92, TRetype<gep::Matricule<TypeChaineAnsiAncienne<12>>>,
             TRetype<gep::Code<TypeChaineAnsiAncienne<7>>>, TRetype<gep::Code2<TypeChaineAnsiAncienne<6>>>,
             TRetype<gep::Libelle<TypeChaineAnsiAncienne<7>>>, TRetype<gep::LibelleLong<TypeChaineAnsiAncienne<44>>>,
             TRetype<gep::CodeMEFStat4<TypeChaineAnsiAncienne<8>>>, TAligne> {};

struct TypeNetModaliteGEP : TDispositionNet<12, gep::Ident<Cardinal>, gep::Code<core::TypeChaineCourte2>,
                                            gep::Traite<Byte>, gep::CoEns<Byte>> {};
struct TypeNetModaliteGEPZKTAvant1500
    : TAvant<TypeNetModaliteGEP, 12, TRetype<gep::Code<TypeChaineAnsiAncienne<3>>>, TAligne> {};

struct TypeNetSalleGEP
    : TDispositionNet<37, gep::Ident<Cardinal>, gep::Nom<core::TypeChaineCourte15>, gep::Traite<Byte>> {};
struct TypeNetSalleGEPZKTAvant1500
    : TAvant<TypeNetSalleGEP, 24, TRetype<gep::Nom<TypeChaineAnsiAncienne<16>>>, TAligne> {};

// Before 16.0 the establishment is an old one, and before 15.0 a zero
// contract is no error.
struct TypeNetGroupeGEP
    : TDispositionNet<61, gep::Ident<Cardinal>, gep::Nom<core::TypeChaineCourte16>, gep::Effectif<Cardinal>,
                      gep::Traite<Byte>, gep::ANFF<TChaineCourteDecalee<4>>,
                      gep::IdentEtablissementBase<Cardinal, gep::TEtablissement>,
                      gep::IdentContrat<Cardinal, gep::TContrat<true>>> {};
struct TypeNetGroupeGEPZKTAvant1600 : TAvant<TypeNetGroupeGEP, 61, gep::TGroupesAvant1600> {};
struct TypeNetGroupeGEPZKTAvant1500 : TAvant<TypeNetGroupeGEPZKTAvant1600, 44, gep::TGroupesAvant1500<false>> {};

// A zero contract is no error on reading but before 15.0; before 16.0 the
// establishment is an old one.
struct TypeNetDivisionGEP
    : TDispositionNet<66, gep::Ident<Cardinal>, gep::Nom<core::TypeChaineCourte16>, gep::Effectif<Cardinal>,
                      gep::Partie<Byte>,
                      gep::IdentProfPrincipal<
                          Cardinal, TReference<gep::NumeroProfPrincipal<>, model::shared::TXiProfesseurGEP, false>>,
                      gep::Traite<Byte>, gep::ANFF<core::TypeChaineCourte4>,
                      gep::IdentEtablissementBase<Cardinal, gep::TEtablissement>,
                      gep::IdentContrat<Cardinal, gep::TContrat<false>>> {};
struct TypeNetDivisionGEPZKTAvant1600 : TAvant<TypeNetDivisionGEP, 66, gep::TGroupesAvant1600> {};
struct TypeNetDivisionGEPZKTAvant1500 : TAvant<TypeNetDivisionGEPZKTAvant1600, 52, gep::TGroupesAvant1500<true>> {};

// Before 16.0 the same bytes, with an old establishment and the discipline
// read after it.
struct TypeNetProfesseurGEP
    : TDispositionNet<
          250, gep::Ident<Cardinal>, gep::NumeroIndividu<core::TypeChaineCourte10>,
          gep::IdentDiscipline<Cardinal, TReference<gep::NumeroDiscipline<>, model::shared::TXiDisciplineGEP, false>>,
          gep::Nom<core::TypeChaineCourte30>, gep::Prenom<core::TypeChaineCourte16>,
          gep::Abreviation<core::TypeChaineCourte5>, gep::Sexe<Cardinal>, gep::Traite<Byte>,
          gep::IdentEtablissement<Cardinal, gep::TEtablissement>, gep::TypeRessourceProf<Byte>,
          gep::Fonction<core::TypeChaineCourte50>> {};
struct TypeNetProfesseurGEPZKTAvant1600
    : TAvant<TypeNetProfesseurGEP, 250, TAutreRegle<gep::IdentEtablissement<>, gep::TEtablissementAncien>,
             TAutreRegle<gep::IdentDiscipline<>,
                         TEnDernier<TLecturePar<gep::NumeroDiscipline<>, &gep::AncienneDisciplineLue>>>> {};
struct TypeNetProfesseurGEPZKTAvant1500
    : TAvant<TypeNetProfesseurGEPZKTAvant1600, 140, TRetype<gep::NumeroIndividu<TypeChaineAnsiAncienne<12>>>,
             TRetype<gep::Nom<TypeChaineAnsiAncienne<31>>>, TRetype<gep::Prenom<TypeChaineAnsiAncienne<17>>>,
             TRetype<gep::Abreviation<TypeChaineAnsiAncienne<8>>>, TRetype<gep::Fonction<TypeChaineAnsiAncienne<51>>>,
             TAligne> {};

// Before 16.0 the same bytes, with an old establishment.
struct TypeNetMatiereGEP : TDispositionNet<172, gep::Ident<Cardinal>, gep::Matricule<core::TypeChaineCourte6>,
                                           gep::Code<core::TypeChaineCourte6>, gep::Libelle<core::TypeChaineCourte25>,
                                           gep::LibelleLong<core::TypeChaineCourte40>, gep::ETP<Byte>,
                                           gep::Traite<Byte>, gep::IdentEtablissement<Cardinal, gep::TEtablissement>> {
};
struct TypeNetMatiereGEPZKTAvant1600
    : TAvant<TypeNetMatiereGEP, 172, TAutreRegle<gep::IdentEtablissement<>, gep::TEtablissementAncien>> {};
struct TypeNetMatiereGEPZKTAvant1500
    : TAvant<TypeNetMatiereGEPZKTAvant1600, 92, TRetype<gep::Matricule<TypeChaineAnsiAncienne<7>>>,
             TRetype<gep::Code<TypeChaineAnsiAncienne<7>>>, TRetype<gep::Libelle<TypeChaineAnsiAncienne<26>>>,
             TRetype<gep::LibelleLong<TypeChaineAnsiAncienne<41>>>, TAligne> {};

struct TypeNetRelationMatiereMatiereGEP
    : TDispositionNet<
          40, gep::Ident<Cardinal>,
          gep::IdentMatiere<Cardinal, TReference<gep::NumeroMatiere<>, model::shared::TXiMatiere, true>>,
          gep::IdentMatiereGEP<Cardinal, TReference<gep::NumeroMatiereGEP<>, model::shared::TXiMatiereGEP, true>>,
          gep::CodeMatiereGEP<core::TypeChaineCourte6>, gep::MatriculeMatiereGEP<core::TypeChaineCourte6>> {};
struct TypeNetRelationMatiereMatiereGEPZKTAvant1500
    : TAvant<TypeNetRelationMatiereMatiereGEP, 28, TRetype<gep::CodeMatiereGEP<TypeChaineAnsiAncienne<7>>>,
             TRetype<gep::MatriculeMatiereGEP<TypeChaineAnsiAncienne<9>>>, TAligne> {};

// ---- stored-format classes ----

QUORVEL_NET_QDR_CLASSES(AlternanceGEP, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetConstanteGEP, TypeConstanteGEP, TypeNetConstanteGEP)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetConstanteGEPZKTAvant1500, TypeConstanteGEP, TypeNetConstanteGEP)
QUORVEL_NET_QDR_CLASSES(DisciplineGEP, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(MEFStat4GEP, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(MEFGEP, ZKTAvant1500)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetMEFGEPZKTAvant1600, TypeMEFGEP, TypeNetMEFGEPAvant1600)
QUORVEL_NET_QDR_CLASSES(ModaliteGEP, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(SalleGEP, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(GroupeGEP, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(ProfesseurGEP, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(MatiereGEP, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(DivisionGEP, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(RelationMatiereMatiereGEP, ZKTAvant1500)

// ---- layout selection and instanciators, in the registry's order ----

QUORVEL_TABLES_SELON(AlternanceGEP, ConstanteGEP, DisciplineGEP, MEFStat4GEP, MEFGEP, ModaliteGEP, SalleGEP, GroupeGEP,
                     ProfesseurGEP, MatiereGEP, DivisionGEP, RelationMatiereMatiereGEP)

// For a timetabling base before 16.0 whose converter dictionary lacks it,
// registers the translator of old establishment idents (see above) over
// ANetXi's in-memory base. Called by the instanciators of the four tables.
void AssurerTranslateurEtablissementsZKT(objectdb::TNetXi* ANetXi);

}  // namespace formats::shared
