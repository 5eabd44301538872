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
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_TrajetSite.h"

namespace formats::shared {

using model::shared::TypeRelationSalles;
using model::shared::TypeSalle;
using model::shared::TypeSite;
using model::shared::TypeTrajetSite;

#pragma pack(push, 1)
struct TypeNetSite {
  static constexpr Integer kTailleBrute = 71;
  Cardinal Ident = 0;
  core::Byte OrigineCreation = 0;
  TChaineCourteStockee<30> Nom;
  Integer Couleur = 0;
};
struct TypeNetSiteZKTAvant1600 {
  static constexpr Integer kTailleBrute = 71;
  Cardinal Ident = 0;
  core::TypeChaineCourte30 Nom;
  Integer Couleur = 0;
  core::Byte SiteParDefaut = 0;
};
struct TypeNetSiteZKTAvant1500 {
  static constexpr Integer kTailleBrute = 40;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<32> Nom;
  Integer Couleur = 0;
};

struct TypeNetSalleZKTAvant1600 {
  static constexpr Integer kTailleBrute = 256;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<15> Nom;
  Cardinal NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal IdentSite = 0;
  Cardinal IdentSalleGEP = 0;
  core::TypeChaineCourte40 Infos;
  core::_TYPE_CHAINE_COURTE<60> EmailResponsable;
};
struct TypeNetSalleZKTAvant1500 {
  static constexpr Integer kTailleBrute = 80;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<16> Nom;
  Cardinal NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal IdentSite = 0;
  Cardinal IdentSalleGEP = 0;
  TypeChaineAnsiAncienne<44> Infos;
};

struct TypeNetRelationSalles {
  static constexpr Integer kTailleBrute = 16;
  Cardinal Ident = 0;
  Cardinal IdentGroupe = 0;
  Cardinal IdentSalle = 0;
  Cardinal PrioriteSalle = 0;
};
struct TypeNetRelationSallesZKTAvant1500 : TypeNetRelationSalles {};

struct TypeNetTrajetSite {
  static constexpr Integer kTailleBrute = 20;
  Cardinal Ident = 0;
  Cardinal IdentSiteA = 0;
  Cardinal IdentSiteB = 0;
  double DureeTrajet = 0;
};
struct TypeNetTrajetSiteZKTAvant1500 {
  static constexpr Integer kTailleBrute = 24;
  Cardinal Ident = 0;
  Cardinal IdentSiteA = 0;
  Cardinal IdentSiteB = 0;
  core::Byte Bourrage[4] = {};
  double DureeTrajet = 0;
};
#pragma pack(pop)

struct TypeNetSalle {
  static constexpr Integer kTailleDeclaree = 32;
  Cardinal Ident = 0;
  String Nom;
  Cardinal NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal IdentSite = 0;
  Cardinal IdentSalleGEP = 0;
  String Infos;
  String EmailResponsable;
};

QUORVEL_DECRIRE_RECORD(TypeNetSite, Ident, OrigineCreation, Nom, Couleur)
QUORVEL_DECRIRE_RECORD(TypeNetSiteZKTAvant1600, Ident, Nom, Couleur, SiteParDefaut)
QUORVEL_DECRIRE_RECORD(TypeNetSiteZKTAvant1500, Ident, Nom, Couleur)
QUORVEL_DECRIRE_RECORD(TypeNetSalle, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP, Infos,
                       EmailResponsable)
QUORVEL_DECRIRE_RECORD(TypeNetSalleZKTAvant1600, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP,
                       Infos, EmailResponsable)
QUORVEL_DECRIRE_RECORD(TypeNetSalleZKTAvant1500, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP,
                       Infos)
QUORVEL_DECRIRE_RECORD(TypeNetRelationSalles, Ident, IdentGroupe, IdentSalle, PrioriteSalle)
QUORVEL_DECRIRE_RECORD(TypeNetRelationSallesZKTAvant1500, Ident, IdentGroupe, IdentSalle, PrioriteSalle)
QUORVEL_DECRIRE_RECORD(TypeNetTrajetSite, Ident, IdentSiteA, IdentSiteB, DureeTrajet)
QUORVEL_DECRIRE_RECORD(TypeNetTrajetSiteZKTAvant1500, Ident, IdentSiteA, IdentSiteB, Bourrage, DureeTrajet)
QUORVEL_TAILLE_DECLAREE(TypeNetSalle, 32, &TypeNetSalle::Ident, &TypeNetSalle::Nom, &TypeNetSalle::NombreDOccurences,
                        &TypeNetSalle::Capacite, &TypeNetSalle::IdentSite, &TypeNetSalle::IdentSalleGEP,
                        &TypeNetSalle::Infos, &TypeNetSalle::EmailResponsable);

// ---- layouts ----

#define QUORVEL_NET_QDR_(Classe, Row, Stored, AvecEcriture)                                                   \
  class Classe : public TNetXiQdrType<Row, Stored> {                                                          \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                                                                         \
                                                                                                              \
   public:                                                                                                    \
    using TNetXiQdrType::TNetXiQdrType;                                                                       \
    [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& ANet, Row& AXi, TypeNetCommande ACommande) override; \
    AvecEcriture                                                                                              \
  };
#define QUORVEL_NET_QDR_ECRITURE_(Row, Stored)                                                           \
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Row& AXi, Stored& ANet, TypeNetCommande ACommande, \
                                                      Cardinal ANumero) override;

QUORVEL_NET_QDR_(TNetSite, TypeSite, TypeNetSite, QUORVEL_NET_QDR_ECRITURE_(TypeSite, TypeNetSite))
QUORVEL_NET_QDR_(TNetSiteZKTAvant1600, TypeSite, TypeNetSiteZKTAvant1600, )
QUORVEL_NET_QDR_(TNetSiteZKTAvant1500, TypeSite, TypeNetSiteZKTAvant1500, )
QUORVEL_NET_QDR_(TNetSalle, TypeSalle, TypeNetSalle, QUORVEL_NET_QDR_ECRITURE_(TypeSalle, TypeNetSalle))
QUORVEL_NET_QDR_(TNetSalleZKTAvant1600, TypeSalle, TypeNetSalleZKTAvant1600, )
QUORVEL_NET_QDR_(TNetSalleZKTAvant1500, TypeSalle, TypeNetSalleZKTAvant1500, )
QUORVEL_NET_QDR_(TNetRelationSalles, TypeRelationSalles, TypeNetRelationSalles,
                 QUORVEL_NET_QDR_ECRITURE_(TypeRelationSalles, TypeNetRelationSalles))
QUORVEL_NET_QDR_(TNetRelationSallesZKTAvant1500, TypeRelationSalles, TypeNetRelationSallesZKTAvant1500, )
QUORVEL_NET_QDR_(TNetTrajetSite, TypeTrajetSite, TypeNetTrajetSite,
                 QUORVEL_NET_QDR_ECRITURE_(TypeTrajetSite, TypeNetTrajetSite))
QUORVEL_NET_QDR_(TNetTrajetSiteZKTAvant1500, TypeTrajetSite, TypeNetTrajetSiteZKTAvant1500, )
#undef QUORVEL_NET_QDR_ECRITURE_
#undef QUORVEL_NET_QDR_

// The main-site name of an old site list, by installation country:
// "Principale" (1), "Hauptgeb." (4, 5), "Homeroom" (6), else "Principal".
String NomAncienSitePrincipal(model::params::TypePays APays);

// The main site: by origin, else created unless searching; the site table
// keeps its number (0 when there is none).
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The empty room: by its empty name, else created unless searching.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticleVide(bool AChercherSeulement) override;
};

// The layout of each table for a base written by AProduit at AVersion.
TypeClasseNetXi ClasseNetSite(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetSalle(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetRelationSalles(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetTrajetSite(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);

objectdb::TNetXi* InstancierSite(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierSalle(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRelationSalles(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierTrajetSite(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
