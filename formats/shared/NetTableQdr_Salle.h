#pragma once
// Stored formats of the premises: sites, rooms, room-group memberships and
// journeys between sites, with the read-only layouts of the timetabling
// product's older bases (before 14.0.99.0 and, for SITE and SALLE, before
// 16.0.0.0, on four numbers). Any other product's base is read with the
// current layouts whatever its version; SALLE exists only in the bases of
// the timetabling product and of this one.
//
// Byte layouts (packed, little-endian; (N) a short string of capacity N: a
// 16-bit length then N UTF-16 units; WN an ANSI string of width N: a length
// byte then N-1 Windows-1252 bytes; flags one byte, any non-zero byte true):
//   SITE           71: Ident 0, OrigineCreation 4, Nom(30) 5, Couleur 67
//          <16.0   71: Ident 0, Nom(30) 4, Couleur 66, SiteParDefaut 70
//          <15.0   40: Ident 0, Nom W32 4, Couleur 36
//   SALLE          field by field: Ident, Nom (string), NombreDOccurences, Capacite, IdentSite, IdentSalleGEP,
//                  Infos (string), EmailResponsable (string)
//          <16.0  256: Ident 0, Nom(15) 4, NombreDOccurences 36, Capacite 40, IdentSite 44, IdentSalleGEP 48,
//                      Infos(40) 52, EmailResponsable(60) 134 (not read)
//          <15.0   80: Ident 0, Nom W16 4, NombreDOccurences 20, Capacite 24, IdentSite 28, IdentSalleGEP 32,
//                      Infos W44 36
//   RELATIONSALLES 16: Ident 0, IdentGroupe 4, IdentSalle 8, PrioriteSalle 12; the same before 15.0
//   TRAJETSITE     20: Ident 0, IdentSiteA 4, IdentSiteB 8, DureeTrajet (a double) 12
//          <15.0   24: Ident 0, IdentSiteA 4, IdentSiteB 8, filler 4, DureeTrajet 16
//
// The old site layouts carry no origin: the main site is the one marked
// SiteParDefaut, or before 15.0 the one named as the installation country
// names it. A room's site must exist (an ident of 0 is a reference error),
// its imported room may be 0.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_TrajetSite.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Site, Salle, RelationSalles, TrajetSite, SalleGEP)

// The main-site name of an old site list, by installation country:
// "Principale" (1), "Hauptgeb." (4, 5), "Homeroom" (6), else "Principal".
String NomAncienSitePrincipal(model::params::TypePays APays);

namespace locaux {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Nom, Couleur, SiteParDefaut, NombreDOccurences, Capacite, IdentSite,
                   NumeroSite, IdentSalleGEP, NumeroSalleGEP, Infos, EmailResponsable, IdentGroupe, NumeroGroupe,
                   IdentSalle, NumeroSalle, PrioriteSalle, IdentSiteA, NumeroSiteA, IdentSiteB, NumeroSiteB,
                   DureeTrajet, Bourrage)
// The main site is the one marked so.
model::shared::TypeOrigineCreationSite OrigineDuMarqueur(const TNetXiQdr&, core::Byte AMarqueur, TRef<core::IErreur>&);
// Before 15.0, the name, and the main site the one named as the
// installation country names it.
struct TNomEtSonOrigine {
  static constexpr bool kEnDernier = true;
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const TypeChaineAnsiAncienne<32>& AValeur, Ligne& X,
                   TRef<core::IErreur>& AErreur) {
    X.Nom = AValeur.VersChaine();
    X.OrigineCreation = OrigineDuNom(ANet, AValeur.VersChaine(), AErreur);
  }
  static model::shared::TypeOrigineCreationSite OrigineDuNom(const TNetXiQdr&, const String& ANom,
                                                             TRef<core::IErreur>&);
};
// Stored, never read: the row's is emptied.
struct TVide {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T&, Ligne& X, TRef<core::IErreur>&) {
    C::DansLigne(X).clear();
  }
};
// A journey's duration, a double.
struct TDuree {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, double AValeur, Ligne& X, TRef<core::IErreur>&) {
    X.DureeTrajet = core::TypeDuree{AValeur};
  }
  template <class C, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne& X, double& AValeur, TRef<core::IErreur>&) {
    AValeur = X.DureeTrajet.FValeur;
  }
};
}  // namespace locaux

// ---- layouts, each old one after the next ----

struct TypeNetSite : TDispositionNet<71, locaux::Ident<Cardinal>, locaux::OrigineCreation<core::Byte>,
                                     locaux::Nom<TChaineCourteStockee<30>>, locaux::Couleur<Integer>> {};
struct TypeNetSiteZKTAvant1600
    : TAvant<TypeNetSite, 71, TRetire<locaux::OrigineCreation<>>, TRetype<locaux::Nom<core::TypeChaineCourte30>>,
             TAjoute<locaux::SiteParDefaut<
                 core::Byte, TEnDernier<TLecturePar<locaux::OrigineCreation<>, &locaux::OrigineDuMarqueur>>>>> {};
struct TypeNetSiteZKTAvant1500
    : TAvant<TypeNetSiteZKTAvant1600, 40, TRetype<locaux::Nom<TypeChaineAnsiAncienne<32>, locaux::TNomEtSonOrigine>>,
             TRetire<locaux::SiteParDefaut<>>> {};

// A room's site must exist (an ident of 0 is a reference error), its
// imported room may be 0. The current layout holds strings: field by field
// only, its lookups finding no row where the table has no in-memory base.
struct TypeNetSalle
    : TDispositionNetParChamps<
          32, locaux::Ident<Cardinal>, locaux::Nom<String>, locaux::NombreDOccurences<Cardinal>,
          locaux::Capacite<Cardinal>, locaux::IdentSite<Cardinal, TReference<locaux::NumeroSite<>, TXiSite, true>>,
          locaux::IdentSalleGEP<Cardinal, TReference<locaux::NumeroSalleGEP<>, TXiSalleGEP, false>>,
          locaux::Infos<String>, locaux::EmailResponsable<String>> {};

struct TypeNetSalleZKTAvant1600
    : TAvantBrut<TypeNetSalle, 256, TRetype<locaux::Nom<core::_TYPE_CHAINE_COURTE<15>, TCopie>>,
                 TRetype<locaux::Infos<core::TypeChaineCourte40, TCopie>>,
                 TRetype<locaux::EmailResponsable<core::_TYPE_CHAINE_COURTE<60>, locaux::TVide>>> {};
struct TypeNetSalleZKTAvant1500
    : TAvant<TypeNetSalleZKTAvant1600, 80, TRetype<locaux::Nom<TypeChaineAnsiAncienne<16>>>,
             TRetype<locaux::Infos<TypeChaineAnsiAncienne<44>, TCopie>>, TRetire<locaux::EmailResponsable<>>> {};

struct TypeNetRelationSalles
    : TDispositionNet<16, locaux::Ident<Cardinal>,
                      locaux::IdentGroupe<Cardinal, TReferenceRequise<locaux::NumeroGroupe<>, TXiSalle>>,
                      locaux::IdentSalle<Cardinal, TReferenceRequise<locaux::NumeroSalle<>, TXiSalle>>,
                      locaux::PrioriteSalle<Cardinal>> {};
struct TypeNetRelationSallesZKTAvant1500 : TAvant<TypeNetRelationSalles, 16> {};

struct TypeNetTrajetSite
    : TDispositionNet<20, locaux::Ident<Cardinal>,
                      locaux::IdentSiteA<Cardinal, TReferenceRequise<locaux::NumeroSiteA<>, TXiSite>>,
                      locaux::IdentSiteB<Cardinal, TReferenceRequise<locaux::NumeroSiteB<>, TXiSite>>,
                      locaux::DureeTrajet<double, locaux::TDuree>> {};
struct TypeNetTrajetSiteZKTAvant1500 : TAvant<TypeNetTrajetSite, 24, TAligne> {};

// ---- layouts ----

QUORVEL_NET_QDR_CLASSES(Site, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(Salle, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(RelationSalles, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(TrajetSite, ZKTAvant1500)

// The main site: by origin, else created unless searching; the site table
// keeps its number (0 when there is none).
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)
// The empty room: by its empty name, else created unless searching.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiauxMarvix, Vide)

// The layout of each table for a base written by AProduit at AVersion, and
// its registration.
QUORVEL_TABLES_SELON(Site, Salle, RelationSalles, TrajetSite)

}  // namespace formats::shared
