#pragma once
// Stored formats of the school year's week structure: AHE codes,
// alternations, calendars, calendar periods and their links. Each table has
// its current layout and the read-only layouts of the timetabling product's
// older bases (before 13.0.2, 15.0.0 and 16.0.0); a base written by any
// other product is read with the current layout whatever its version.
//
// Byte layouts (packed, little-endian; a short string of capacity N is a
// 16-bit length then N UTF-16 units; an old ANSI string of width W is a
// length byte then W-1 Windows-1252 bytes; a week set is 8 bytes, the old
// one its first 7):
//   AHE                  current 120: Ident 0, Code(4) 4, Libelle(10) 14, LibelleLong(40) 36, Genre 118, DepuisGEP 119
//                        <15.0  64: Ident 0, Code W5 4, Libelle W11 9, LibelleLong W41 20, Genre 61, DepuisGEP 62, filler
//                        <13.0.2 64: Ident 0, Code W4 4, Libelle W11 8, LibelleLong W41 19, Genre 60, DepuisGEP 61, filler 2
//   ALTERNANCE           current 26: Ident 0, Origine 4, Code(3) 5, Numerateur 13, ChoixFrequence 17, Domaine 18
//                        <15.0  20: Ident 0, Code W4 4, Numerateur 8, ChoixFrequence 12, old week set 13
//                        <16.0  25: Ident 0, Code(3) 4, Numerateur 12, ChoixFrequence 16, Domaine 17
//   CALENDRIER           current 61: Ident 0, Libelle(25) 4, Modele 56, Rang 57
//                        <15.0  36: Ident 0, Libelle W26 4, Modele 30 (0, 1, then 2 custom), filler, Rang 32
//   PERIODECALENDRIER    current 128: Ident 0, Origine 4, Libelle(25) 5, Domaine 57, Abreviation(2) 65,
//                                     LibelleRacine(25) 71, Couleur 123, EstCloturee 127
//                        <15.0  76: Ident 0, Libelle W26 4, old week set 30, Abreviation W3 37, LibelleRacine W28 40,
//                                     Couleur 68, EstCloturee 72, filler 3
//                        <16.0.0 127: the current one without Origine
//   RELATIONALTERNANCE…  current 17: Ident 0, Origine 4, IdentAlternance 5, IdentPeriode 9, IdentCalendrier 13
//                        <16.0.0 16: Ident 0, IdentAlternance 4, IdentPeriode 8, IdentCalendrier 12
// The old layouts carry no origin: it is derived from the row's code and
// numerator, root label, or linked rows, the texts depending on the
// installation's country.
#include <vector>

#include "formats/shared/NetXiQdr.h"
#include "model/params/ParametresSelonPays.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace formats::shared {

class TNetBaseQdr;

using model::shared::TypeAHE;
using model::shared::TypeAlternance;
using model::shared::TypeCalendrier;
using model::shared::TypeOrigineCreationAlternance;
using model::shared::TypeOrigineCreationPeriodeCalendrier;
using model::shared::TypeOrigineCreationRAPCC;
using model::shared::TypePeriodeCalendrier;
using model::shared::TypeRelationAlternancePeriodeCalendrierCalendrier;
using core::Byte;

#pragma pack(push, 1)
struct TypeNetAHE {
  static constexpr Integer kTailleBrute = 120;
  Cardinal Ident = 0;
  core::TypeChaineCourte4 Code;
  core::TypeChaineCourte10 Libelle;
  core::TypeChaineCourte40 LibelleLong;
  Byte Genre = 0;
  Byte DepuisGEP = 0;  // Boolean; any non-zero byte is true
};
struct TypeNetAHEZKTAvant1500 {
  static constexpr Integer kTailleBrute = 64;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<5> Code;
  TypeChaineAnsiAncienne<11> Libelle;
  TypeChaineAnsiAncienne<41> LibelleLong;
  Byte Genre = 0;
  Byte DepuisGEP = 0;  // Boolean; any non-zero byte is true
  Byte Bourrage = 0;
};
struct TypeNetAHEZKTAvant1302 {
  static constexpr Integer kTailleBrute = 64;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<4> Code;
  TypeChaineAnsiAncienne<11> Libelle;
  TypeChaineAnsiAncienne<41> LibelleLong;
  Byte Genre = 0;
  Byte DepuisGEP = 0;  // Boolean; any non-zero byte is true
  Byte Bourrage[2] = {};
};

struct TypeNetAlternance {
  static constexpr Integer kTailleBrute = 26;
  Cardinal Ident = 0;
  Byte OrigineCreation = 0;
  TChaineCourteDecalee<3> Code;
  Cardinal Numerateur = 0;
  Byte ChoixFrequence = 0;
  core::TypeDomaine DomaineAlternance;
};
struct TypeNetAlternanceZKTAvant1500 {
  static constexpr Integer kTailleBrute = 20;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<4> Code;
  Cardinal Numerateur = 0;
  Byte ChoixFrequence = 0;
  Byte DomaineAlternance[7] = {};
};
struct TypeNetAlternanceZKTAvant1600 {
  static constexpr Integer kTailleBrute = 25;
  Cardinal Ident = 0;
  core::TypeChaineCourte3 Code;
  Cardinal Numerateur = 0;
  Byte ChoixFrequence = 0;
  core::TypeDomaine DomaineAlternance;
};

struct TypeNetCalendrier {
  static constexpr Integer kTailleBrute = 61;
  Cardinal Ident = 0;
  core::TypeChaineCourte25 Libelle;
  Byte ModeleCalendrier = 0;
  Cardinal Rang = 0;
};
struct TypeNetCalendrierZKTAvant1500 {
  static constexpr Integer kTailleBrute = 36;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<26> Libelle;
  Byte ModeleCalendrier = 0;
  Byte Bourrage = 0;
  Cardinal Rang = 0;
};

struct TypeNetPeriodeCalendrier {
  static constexpr Integer kTailleBrute = 128;
  Cardinal Ident = 0;
  Byte OrigineCreation = 0;
  TChaineCourteDecalee<25> Libelle;
  core::TypeDomaine DomainePeriode;
  TChaineCourteDecalee<2> Abreviation;
  TChaineCourteDecalee<25> LibelleRacine;
  Integer Couleur = 0;
  Byte EstCloturee = 0;  // Boolean; any non-zero byte is true
};
struct TypeNetPeriodeCalendrierZKTAvant1500 {
  static constexpr Integer kTailleBrute = 76;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<26> Libelle;
  Byte DomainePeriode[7] = {};
  TypeChaineAnsiAncienne<3> Abreviation;
  TypeChaineAnsiAncienne<28> LibelleRacine;
  Integer Couleur = 0;
  Byte EstCloturee = 0;  // Boolean; any non-zero byte is true
  Byte Bourrage[3] = {};
};
struct TypeNetPeriodeCalendrierZKTAvant1600 {
  static constexpr Integer kTailleBrute = 127;
  Cardinal Ident = 0;
  core::TypeChaineCourte25 Libelle;
  core::TypeDomaine DomainePeriode;
  core::TypeChaineCourte2 Abreviation;
  core::TypeChaineCourte25 LibelleRacine;
  Integer Couleur = 0;
  Byte EstCloturee = 0;  // Boolean; any non-zero byte is true
};

struct TypeNetRelationAlternancePeriodeCalendrierCalendrier {
  static constexpr Integer kTailleBrute = 17;
  Cardinal Ident = 0;
  Byte OrigineCreation = 0;
  Cardinal IdentAlternance = 0;
  Cardinal IdentPeriode = 0;
  Cardinal IdentCalendrier = 0;
};
// The same 16 bytes before 15.0 and before 16.0.
struct TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600 {
  static constexpr Integer kTailleBrute = 16;
  Cardinal Ident = 0;
  Cardinal IdentAlternance = 0;
  Cardinal IdentPeriode = 0;
  Cardinal IdentCalendrier = 0;
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeNetAHE, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)
QUORVEL_DECRIRE_RECORD(TypeNetAHEZKTAvant1500, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetAHEZKTAvant1302, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetAlternance, Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance)
QUORVEL_DECRIRE_RECORD(TypeNetAlternanceZKTAvant1500, Ident, Code, Numerateur, ChoixFrequence, DomaineAlternance)
QUORVEL_DECRIRE_RECORD(TypeNetAlternanceZKTAvant1600, Ident, Code, Numerateur, ChoixFrequence, DomaineAlternance)
QUORVEL_DECRIRE_RECORD(TypeNetCalendrier, Ident, Libelle, ModeleCalendrier, Rang)
QUORVEL_DECRIRE_RECORD(TypeNetCalendrierZKTAvant1500, Ident, Libelle, ModeleCalendrier, Bourrage, Rang)
QUORVEL_DECRIRE_RECORD(TypeNetPeriodeCalendrier, Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation,
                       LibelleRacine, Couleur, EstCloturee)
QUORVEL_DECRIRE_RECORD(TypeNetPeriodeCalendrierZKTAvant1500, Ident, Libelle, DomainePeriode, Abreviation, LibelleRacine,
                       Couleur, EstCloturee, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetPeriodeCalendrierZKTAvant1600, Ident, Libelle, DomainePeriode, Abreviation, LibelleRacine,
                       Couleur, EstCloturee)
QUORVEL_DECRIRE_RECORD(TypeNetRelationAlternancePeriodeCalendrierCalendrier, Ident, OrigineCreation, IdentAlternance,
                       IdentPeriode, IdentCalendrier)
QUORVEL_DECRIRE_RECORD(TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600, Ident, IdentAlternance, IdentPeriode,
                       IdentCalendrier)

// ---- origins of old rows ----

TypeOrigineCreationAlternance OrigineCreationAlternanceDuCode(const String& ACode, Cardinal ANumerateur,
                                                              model::params::TypePays APays);
TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeDuLibelleRacine(const String& ALibelleRacine,
                                                                           model::params::TypePays APays);
// From the rows the link names (tables already read); 0 numbers allowed.
TypeOrigineCreationRAPCC OrigineCreationRelationDesArticlesLies(const model::shared::TXiAlternance* AAlternances,
                                                                const model::shared::TXiPeriodeCalendrier* APeriodes,
                                                                const model::shared::TXiCalendrier* ACalendriers,
                                                                const TypeRelationAlternancePeriodeCalendrierCalendrier& ALien);

// ---- stored-format classes ----

QUORVEL_NET_QDR_COURANT(TNetAHE, TypeAHE, TypeNetAHE)
QUORVEL_NET_QDR_LECTURE(TNetAHEZKTAvant1500, TypeAHE, TypeNetAHEZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetAHEZKTAvant1302, TypeAHE, TypeNetAHEZKTAvant1302)
QUORVEL_NET_QDR_COURANT(TNetAlternance, TypeAlternance, TypeNetAlternance)
QUORVEL_NET_QDR_LECTURE(TNetAlternanceZKTAvant1500, TypeAlternance, TypeNetAlternanceZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetAlternanceZKTAvant1600, TypeAlternance, TypeNetAlternanceZKTAvant1600)
QUORVEL_NET_QDR_COURANT(TNetCalendrier, TypeCalendrier, TypeNetCalendrier)
QUORVEL_NET_QDR_LECTURE(TNetCalendrierZKTAvant1500, TypeCalendrier, TypeNetCalendrierZKTAvant1500)
QUORVEL_NET_QDR_COURANT(TNetPeriodeCalendrier, TypePeriodeCalendrier, TypeNetPeriodeCalendrier)
QUORVEL_NET_QDR_LECTURE(TNetPeriodeCalendrierZKTAvant1500, TypePeriodeCalendrier,
                         TypeNetPeriodeCalendrierZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetPeriodeCalendrierZKTAvant1600, TypePeriodeCalendrier,
                         TypeNetPeriodeCalendrierZKTAvant1600)
QUORVEL_NET_QDR_COURANT(TNetRelationAlternancePeriodeCalendrierCalendrier,
                         TypeRelationAlternancePeriodeCalendrierCalendrier,
                         TypeNetRelationAlternancePeriodeCalendrierCalendrier)
QUORVEL_NET_QDR_LECTURE(TNetRelationAlternancePeriodeCalendrierZKTAvant1600,
                         TypeRelationAlternancePeriodeCalendrierCalendrier,
                         TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600)
// Before 15.0 the link table has the same layout and reading as before 16.0.
using TNetRelationAlternancePeriodeCalendrierZKTAvant1500 = TNetRelationAlternancePeriodeCalendrierZKTAvant1600;

// ---- built-in rows ----
//
// Run after each load (empty row, then built-in rows, table by table in
// registry order). A row missing from the table is created through the
// table's data service unless the call only searches; a missing or failing
// service leaves the number 0. Whatever the outcome, the number is recorded
// in the in-memory table.

// The five built-in alternations of a year of ANombreSemaines weeks, in
// their order: empty, H (every week), Q, Q1, Q2 (half the weeks, rounded up).
std::vector<TypeAlternance> AlternancesStandard(Cardinal ANombreSemaines);

class TGestionnaireArticlesInitiauxAlternance : public objectdb::TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxAlternance(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  // The five built-in alternations, each missing one made by the
  // alternation service.
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 private:
  TBaseXi* FBaseXi;  // not owned
};

class TGestionnaireArticlesInitiauxPeriodeCalendrier : public objectdb::TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxPeriodeCalendrier(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  // The whole-year period "  Année Complète", "AC", weeks 1 to 52.
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 private:
  TBaseXi* FBaseXi;  // not owned
};

class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public objectdb::TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier(TBaseXi* ABaseXi)
      : FBaseXi(ABaseXi) {}
  // The empty link: the empty alternation on the whole-year period, no calendar.
  void GererArticleVide(bool AChercherSeulement) override;
  // The annual links of no calendar, made by the service.
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 private:
  TBaseXi* FBaseXi;  // not owned
};

// ---- layout selection and instanciators ----

// The class that reads a table of a base of AVersion written by AProduit.
TypeClasseNetXi ClasseNetAHE(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetAlternance(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetCalendrier(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetPeriodeCalendrier(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetRelationAlternancePeriodeCalendrierCalendrier(TypeProduitQuorvel AProduit,
                                                                       const core::TypeVersion& AVersion);

// Registered at their positions in the base file, version 0.0.0.0.
objectdb::TNetXi* InstancierAHE(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierAlternance(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierCalendrier(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierPeriodeCalendrier(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRelationAlternancePeriodeCalendrierCalendrier(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
