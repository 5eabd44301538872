#pragma once
// The publication settings of the web server, as one tree of typed nodes:
// per space its tabs (which exist, their order, whether each is published)
// and the settings of a space, a tab or the whole server. The web server
// reads it on every page request, so the reads keep no cache: each call
// reads the current rows.
//
// A node is addressed by (parent ident, name, index); a root node has parent
// ident 0. IdentPere holds the parent's Ident, in memory as in files. Shape
// the reads address (the stored table's loader keeps it):
//   "Espace" (index: a TypeGenreEspace)      one root per space
//     "Onglet" (index 0)                     the space's tabs
//       "Onglet" (index: a tab genre)...     tab nodes, which may nest, and leaves
//     setting leaves of the space
//   "Onglets" (index 0)                      settings shared by every space
//     "Onglet" (index: a tab genre)          leaves of that genre
// Names given to the reads are cut to 30 units. Reads never raise: a missing
// node, or one of another kind, gives 0, false, "" or an empty list.
#include <vector>

#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "webserver/PublicationServeurHttp.h"
#include "webserver/TypeHttpVariable.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using core::StringView;
using model::shared::TypeChaineCourte30;
using model::shared::TypeGenreOngletInternet;
using objectdb::TCardinalDynArray;
using webserver::TypeGenreEspace;

using webserver::TypeHttpVariable;

// Each of value, rank and publication flag has a built-in default; while its
// "Modifie" flag is false the current field equals the default (the
// publication service keeps that).
struct TypePublicationSurInternet {
  Cardinal Ident = 0;
  Cardinal IdentPere = 0;  // Ident of the parent node, 0 for a root
  String Nom;              // among its siblings
  // Tells siblings of one name apart: a space genre, a tab genre, another
  // number for other repeated settings, 0 when unused.
  Cardinal Indice = 0;
  TypeHttpVariable TypeVariable = TypeHttpVariable::TypeHttpCategorie;
  String Valeur;
  String ValeurParDefaut;
  bool ValeurModifie = false;
  Cardinal Rang = 0;  // display rank among siblings
  Cardinal RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
QUORVEL_DECRIRE_RECORD(TypePublicationSurInternet, Ident, IdentPere, Nom, Indice, TypeVariable, Valeur,
                       ValeurParDefaut, ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut,
                       PublieModifie)

class TXiPublicationSurInternet_Base : public objectdb::TXiConvention<TypePublicationSurInternet> {
 public:
  void InitialiserReferencement() override;

  // Exactly that parent, name (case ignored) and index; 0 when none.
  Cardinal NumeroArticleDIdentPereNomEtIndice(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);

  TIndex IndexParIdentPereNomEtIndice() const { return FIndexParIdentPereNomEtIndice; }
  TIndex IndexParIdentPereNomRangEtIndice() const { return FIndexParIdentPereNomRangEtIndice; }
  TIndex IndexParIdentPere() const { return FIndexParIdentPere; }

 protected:
  // Siblings differ by name or index.
  TIndex FIndexParIdentPereNomEtIndice = CreerIndexSuivant(Unique, {u"IdentPere", u"Nom", u"Indice"});  // 2
  // The children of a node by name, then rank, then index.
  TIndex FIndexParIdentPereNomRangEtIndice =
      CreerIndexSuivant(NonUnique, {u"IdentPere", u"Nom", u"Rang", u"Indice"});  // 3
  TIndex FIndexParIdentPere = CreerIndexSuivant(NonUnique, {u"IdentPere"});    // 4
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
 public:
  TXiPublicationSurInternet();
  // The node's article number. An empty name with index 0 takes AIdentPere
  // as the node's own Ident; otherwise the exact (parent, name, index).
  Cardinal GetNumero(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);

  // The one-ident forms read the node whose own Ident is given.
  bool GetPublie(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  bool GetPublie(Cardinal AIdent) { return GetPublie(AIdent, TypeChaineCourte30(), 0); }
  Cardinal GetPere(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  Cardinal GetPere(Cardinal AIdent) { return GetPere(AIdent, TypeChaineCourte30(), 0); }
  Cardinal GetIndice(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  Cardinal GetIndice(Cardinal AIdent) { return GetIndice(AIdent, TypeChaineCourte30(), 0); }
  // The node's Ident when it is a category; 0 otherwise.
  Cardinal GetCategorie(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  Cardinal GetCategorie(Cardinal AIdent) { return GetCategorie(AIdent, TypeChaineCourte30(), 0); }

  // The stored text, when the node holds a value of that kind; "" otherwise.
  String GetValeur(TypeHttpVariable AType, Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  String GetString(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  bool GetBoolean(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  core::TDateTime GetDateTime(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);

  // The categories below AIdentPere, depth first, a node before the nodes it
  // holds, siblings by name, rank, index. A leaf ends its branch. At the
  // first level a category is listed when its name is ANom (exactly, empty:
  // any) and its index AIndice (0: any); below it, by name alone. The node
  // whose Ident is AIdentPere is never listed below itself, so a node that
  // is its own parent or a cycle of parents ends the walk: every node is
  // visited at most once.
  TCardinalDynArray NumerosArticlesDeCategorie(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);

  // The article numbers of the direct children of AIdentPere, categories
  // and values, by name, rank, index.
  TCardinalDynArray NumerosArticlesEnfants(Cardinal AIdentPere);

  // Every tab node of a space, nested ones after their tab. A space without
  // its "Onglet" category lists every "Onglet" category of the tree.
  TCardinalDynArray NumerosOnglets(TypeGenreEspace AGenreEspace);
  // The genres of those tabs, published or not, in that order, less the
  // general tabs or the settings tabs when not asked for.
  TCardinalDynArray GenresOnglets(TypeGenreEspace AGenreEspace, bool AAvecOngletGeneral,
                                  bool AAvecOngletDeParametrage);
  // The Ident of the first tab of that genre in the space's list; 0 when none.
  Cardinal GetOnglet(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet);
  // The tab node's own flag: nothing is inherited from an enclosing tab.
  bool GetOngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet);
  // GetOngletPublie's answer, remembered per (space, tab) until the table
  // changes: asked on every function call of the spaces.
  bool OngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet);
  // The enclosing tab's genre; Onglet_General_Racine for a top-level or missing tab.
  TypeGenreOngletInternet GetGenreOngletPere(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet);
  // The shared settings node of a tab genre under "Onglets".
  Cardinal GetOngletGeneral(TypeGenreOngletInternet AGenreOnglet);

  // The server as seen from outside, set on the teachers' download tab.
  String GetAdresseExterne();
  String GetPortExterne();
  // Settings of the brevet sheet's shared node.
  bool LPCPubliePourFicheBrevet();
  core::TDateTime DatePublicationHDA();

 private:
  const TypePublicationSurInternet* Noeud(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice);
  // Calls AVisiteur(article number, row) for each category of the walk
  // above, in order, until it answers false.
  template <class F>
  void ParcourirCategories(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice, F&& AVisiteur);
  Cardinal CategorieOngletsDeLEspace(TypeGenreEspace AGenreEspace);
  // The teachers' download tab, which holds the server's outside address.
  Cardinal OngletTelechargement();

  class THookOngletsPublies;
  // OngletPublie's answers by space and tab: 0 not asked, 1 published, 2 not.
  std::vector<char> FOngletsPublies;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypePublicationSurInternet);
