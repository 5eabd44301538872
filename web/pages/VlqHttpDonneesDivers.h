#pragma once
// Reading the publication settings tree of a base for the page producers,
// writing its published part into an answer, and changing it through the
// publication data service of that base's service list.
// Missing nodes give 0, "" or false, never an exception; the service
// wrappers answer false on an error result or any exception.
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace web::pages {

using core::Cardinal;
using core::String;
using model::queries::TBaseXiVlq;
using model::schoollife::TypeHttpVariable;
using web::protocol::TNoeudXml;

class TVlqHttpDivers {
 public:
  // The publication table of the base.
  static model::schoollife::TXiPublicationSurInternet& Table(TBaseXiVlq& ABase);

  static Cardinal GetCategoriePublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static Cardinal GetOngletPublication(TBaseXiVlq& ABase, Cardinal AGenreOnglet);
  // "" when the node is missing or of another type; an empty name with
  // index 0 reads the node AIdentPere itself, whatever its type.
  static String GetValeurPublication(TBaseXiVlq& ABase, TypeHttpVariable AType, Cardinal AIdentPere, const String& ANom,
                                     Cardinal AIndice);
  static bool GetBooleenPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static String GetStringPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static webserver::TypeEnsemble GetEnsemblePublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                        Cardinal AIndice);
  static webserver::TColor GetCouleurPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                 Cardinal AIndice);
  // The value of a translation node, translated.
  static String GetTraductionPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  // Depth first below the node, children in index order: the first category
  // of that name and index; 0 when none. Each node is visited once.
  static Cardinal ChercherCategoriePublication(TBaseXiVlq& ABase, Cardinal AIdent, const String& ANom,
                                               Cardinal AIndice);

  // Writes the published children of the node into AReponse (inside a
  // category of its own when asked); a "Reference" category writes the
  // published children of the node whose Ident is its rank in its place.
  // A link already being written is skipped, so a cycle of references ends.
  static void EcrirePublicationXml(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal AIdent, bool AAvecCategorie);

  // ---- changes through the base's service; a node is given by its Ident
  // On success the new row is the table's current one.
  static bool CreerPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                               TypeHttpVariable AType, const String& AValeur, Cardinal ARang, bool APublie);
  // The "modified by an administrator" flag is left false.
  static bool ModifierValeurPublication(TBaseXiVlq& ABase, Cardinal AIdent, const String& AValeur);
  static bool ModifierRangPublication(TBaseXiVlq& ABase, Cardinal AIdent, Cardinal ARang);
  static bool ModifierPubliePublication(TBaseXiVlq& ABase, Cardinal AIdent, bool APublie);
  static bool SupprimerPublication(TBaseXiVlq& ABase, Cardinal AIdent);
  // Declares a setting with its defaults, keeping what an administrator
  // edited; true when the node exists afterwards. A failed creation leaves
  // the table on no row.
  static bool DeclarerVariablePublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                          bool APublie, TypeHttpVariable AType, const String& AValeur, Cardinal ARang);
  static bool DeclarerBooleenPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                         bool APublie, bool AValeur);
  // For each tab node of the teacher space, "NonPublie" indexed by the
  // profile's Ident, not published, true when the profile does not give
  // access to the tab. Nothing for a profile that does not exist.
  static void InitialiserNonPublieOngletsProfesseur(TBaseXiVlq& ABase, Cardinal ANumeroProfil);

  // Meal m (0 lunch, 1 dinner) on weekday AJour (1 Monday .. 7; 0 any day).
  static bool AvecRepasLeJour(TBaseXiVlq& ABase, Cardinal ARepas, Cardinal AJour);
  static String GetEmailWebmaster(TBaseXiVlq& ABase);
  static String GetEmailSecretariat(TBaseXiVlq& ABase);
};

}  // namespace web::pages
