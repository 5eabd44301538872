#pragma once
// Stored formats of the school year's week structure: AHE codes,
// alternations, calendars, calendar periods and their links. Each table has
// its current layout and the read-only layouts of the timetabling product's
// older bases (before 13.0.2, 15.0.0 and 16.0.0); a base written by any
// other product is read with the current layout whatever its version.
//
// Layouts: packed, little-endian; an old ANSI text of width W is a length
// byte then W-1 Windows-1252 bytes; a week set is 8 bytes, the old one its
// first 7, widened with FEmpty 0. The old layouts carry no origin: it is
// derived from the row's code and numerator, root label, or linked rows,
// the texts depending on the installation's country.
#include <array>
#include <vector>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/params/ParametresSelonPays.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace formats::shared {

class TNetBaseQdr;

QUORVEL_TYPES_PARTAGES(TypeAHE, TypeAlternance, TypeCalendrier, TypeOrigineCreationAlternance,
                       TypeOrigineCreationPeriodeCalendrier, TypeOrigineCreationRAPCC, TypePeriodeCalendrier,
                       TypeRelationAlternancePeriodeCalendrierCalendrier)
using core::Byte;

namespace calendrier {
QUORVEL_CHAMPS_NET(Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP, Bourrage, OrigineCreation, Numerateur,
                   ChoixFrequence, DomaineAlternance, ModeleCalendrier, Rang, DomainePeriode, Abreviation,
                   LibelleRacine, Couleur, EstCloturee, IdentAlternance, IdentPeriode, IdentCalendrier,
                   NumeroAlternance, NumeroPeriodeCalendrier, NumeroCalendrier)

// The old week set: its 7 bytes.
using TSemainesAnciennes = std::array<Byte, 7>;
core::TypeDomaine DomaineElargi(const TNetXiQdr&, const TSemainesAnciennes& ASemaines, TRef<core::IErreur>&);
// The weekly model came in at rank 2: the old custom model moves up.
model::shared::TypeModeleCalendrier ModeleAvant1500(const TNetXiQdr&, Byte AModele, TRef<core::IErreur>&);
// The origins of old rows (see above), once their other fields are read.
void OrigineAlternanceAncienne(const TNetXiQdr&, TypeAlternance& X);
void OriginePeriodeAncienne(const TNetXiQdr&, TypePeriodeCalendrier& X);
void OrigineLienAncien(const TNetXiQdr& ANet, TypeRelationAlternancePeriodeCalendrierCalendrier& X);
template <class Ligne, void (*AOrigine)(const TNetXiQdr&, Ligne&)>
using TCopieEtOrigine = TEnDernier<TPuis<TCopie, AOrigine>>;
// A link's alternation and period must name rows, its calendar may be none.
using TAlternance = TReference<NumeroAlternance<>, model::shared::TXiAlternance, true>;
using TPeriode = TReference<NumeroPeriodeCalendrier<>, model::shared::TXiPeriodeCalendrier, true>;
using TCalendrier = TReference<NumeroCalendrier<>, model::shared::TXiCalendrier, false>;
}  // namespace calendrier

// ---- layouts, each old one after the next ----

struct TypeNetAHE
    : TDispositionNet<120, calendrier::Ident<Cardinal>, calendrier::Code<core::TypeChaineCourte4>,
                      calendrier::Libelle<core::TypeChaineCourte10>, calendrier::LibelleLong<core::TypeChaineCourte40>,
                      calendrier::Genre<Byte>, calendrier::DepuisGEP<Byte>> {};
struct TypeNetAHEZKTAvant1500
    : TAvant<TypeNetAHE, 64, TRetype<calendrier::Code<TTexteAnsi<5>, TCopie>>,
             TRetype<calendrier::Libelle<TTexteAnsi<11>, TCopie>>,
             TRetype<calendrier::LibelleLong<TTexteAnsi<41>, TCopie>>, TAjoute<calendrier::Bourrage<Byte>>> {};
struct TypeNetAHEZKTAvant1302 : TAvant<TypeNetAHEZKTAvant1500, 64, TRetype<calendrier::Code<TTexteAnsi<4>, TCopie>>,
                                       TRetype<calendrier::Bourrage<Byte[2]>>> {};

struct TypeNetAlternance
    : TDispositionNet<26, calendrier::Ident<Cardinal>, calendrier::OrigineCreation<Byte>,
                      calendrier::Code<TChaineCourteDecalee<3>>, calendrier::Numerateur<Cardinal>,
                      calendrier::ChoixFrequence<Byte, TImageOctet>, calendrier::DomaineAlternance<core::TypeDomaine>> {
};
// Its code a short string (the current layout stores its bytes).
struct TypeNetAlternanceZKTAvant1600
    : TAvant<TypeNetAlternance, 25, TRetire<calendrier::OrigineCreation<>>,
             TRetype<calendrier::Code<core::TypeChaineCourte3>>,
             TAutreRegle<calendrier::Numerateur<>,
                         calendrier::TCopieEtOrigine<TypeAlternance, &calendrier::OrigineAlternanceAncienne>>> {};
struct TypeNetAlternanceZKTAvant1500
    : TAvant<TypeNetAlternanceZKTAvant1600, 20, TRetype<calendrier::Code<TTexteAnsi<4>>>,
             TRetype<calendrier::DomaineAlternance<
                 calendrier::TSemainesAnciennes,
                 TLecturePar<calendrier::DomaineAlternance<>, &calendrier::DomaineElargi>>>> {};

struct TypeNetCalendrier
    : TDispositionNet<61, calendrier::Ident<Cardinal>, calendrier::Libelle<core::TypeChaineCourte25>,
                      calendrier::ModeleCalendrier<Byte>, calendrier::Rang<Cardinal>> {};
struct TypeNetCalendrierZKTAvant1500
    : TAvant<TypeNetCalendrier, 36, TRetype<calendrier::Libelle<TTexteAnsi<26>>>,
             TAutreRegle<calendrier::ModeleCalendrier<>,
                         TLecturePar<calendrier::ModeleCalendrier<>, &calendrier::ModeleAvant1500>>,
             TAligne> {};

struct TypeNetPeriodeCalendrier
    : TDispositionNet<128, calendrier::Ident<Cardinal>, calendrier::OrigineCreation<Byte>,
                      calendrier::Libelle<TChaineCourteDecalee<25>>, calendrier::DomainePeriode<core::TypeDomaine>,
                      calendrier::Abreviation<TChaineCourteDecalee<2>>,
                      calendrier::LibelleRacine<TChaineCourteDecalee<25>>, calendrier::Couleur<Integer>,
                      calendrier::EstCloturee<Byte>> {};
// Its texts short strings (the current layout stores their bytes).
struct TypeNetPeriodeCalendrierZKTAvant1600
    : TAvant<TypeNetPeriodeCalendrier, 127, TRetire<calendrier::OrigineCreation<>>,
             TRetype<calendrier::Libelle<core::TypeChaineCourte25>>,
             TRetype<calendrier::Abreviation<core::TypeChaineCourte2>>,
             TRetype<calendrier::LibelleRacine<
                 core::TypeChaineCourte25,
                 calendrier::TCopieEtOrigine<TypePeriodeCalendrier, &calendrier::OriginePeriodeAncienne>>>> {};
struct TypeNetPeriodeCalendrierZKTAvant1500
    : TAvant<TypeNetPeriodeCalendrierZKTAvant1600, 76, TRetype<calendrier::Libelle<TTexteAnsi<26>>>,
             TRetype<calendrier::DomainePeriode<calendrier::TSemainesAnciennes,
                                                TLecturePar<calendrier::DomainePeriode<>, &calendrier::DomaineElargi>>>,
             TRetype<calendrier::Abreviation<TTexteAnsi<3>>>, TRetype<calendrier::LibelleRacine<TTexteAnsi<28>>>,
             TAligne> {};

struct TypeNetRelationAlternancePeriodeCalendrierCalendrier
    : TDispositionNet<17, calendrier::Ident<Cardinal>, calendrier::OrigineCreation<Byte>,
                      calendrier::IdentAlternance<Cardinal, calendrier::TAlternance>,
                      calendrier::IdentPeriode<Cardinal, calendrier::TPeriode>,
                      calendrier::IdentCalendrier<Cardinal, calendrier::TCalendrier>> {};
// The same 16 bytes before 15.0 and before 16.0.
struct TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600
    : TAvant<TypeNetRelationAlternancePeriodeCalendrierCalendrier, 16, TRetire<calendrier::OrigineCreation<>>,
             TAutreRegle<calendrier::IdentCalendrier<>,
                         TEnDernier<TPuis<calendrier::TCalendrier, &calendrier::OrigineLienAncien>>>> {};

// ---- origins of old rows ----

TypeOrigineCreationAlternance OrigineCreationAlternanceDuCode(const String& ACode, Cardinal ANumerateur,
                                                              model::params::TypePays APays);
TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeDuLibelleRacine(const String& ALibelleRacine,
                                                                           model::params::TypePays APays);

// ---- stored-format classes ----

QUORVEL_NET_QDR_CLASSES(AHE, ZKTAvant1500, ZKTAvant1302)
QUORVEL_NET_QDR_CLASSES(Alternance, ZKTAvant1500, ZKTAvant1600)
QUORVEL_NET_QDR_CLASSES(Calendrier, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(PeriodeCalendrier, ZKTAvant1500, ZKTAvant1600)
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetRelationAlternancePeriodeCalendrierCalendrier,
                                     TypeRelationAlternancePeriodeCalendrierCalendrier,
                                     TypeNetRelationAlternancePeriodeCalendrierCalendrier)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetRelationAlternancePeriodeCalendrierZKTAvant1600,
                                    TypeRelationAlternancePeriodeCalendrierCalendrier,
                                    TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600)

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

// Alternations: the five built-in ones, each missing one made by the
// alternation service. Periods: the whole-year period "  Année Complète",
// "AC", weeks 1 to 52. Links: the empty one (the empty alternation on the
// whole-year period, no calendar), then the annual links of no calendar,
// made by the service.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxPeriodeCalendrier,
                                       TGestionnaireArticlesInitiauxMarvix, PreExistants)
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
                                       TGestionnaireArticlesInitiauxMarvix, Vide, PreExistants)

// ---- layout selection and instanciators ----

// The class that reads a table of a base of AVersion written by AProduit
// (ClasseNet...), and its registration at its position in the base file,
// version 0.0.0.0 (Instancier...).
QUORVEL_TABLES_SELON(AHE, Alternance, Calendrier, PeriodeCalendrier, RelationAlternancePeriodeCalendrierCalendrier)

}  // namespace formats::shared
