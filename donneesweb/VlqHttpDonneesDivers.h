#pragma once
// Reading the publication settings tree of the current base for the page
// producers, and writing its published part into an answer. Missing nodes
// give 0, "" or false, never an exception.
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "webclient/XmlDonneesProduit.h"

namespace donneesweb {

using core::Cardinal;
using core::String;
using model::schoollife::TypeHttpVariable;
using webclient::TNoeudXml;

class TVlqHttpDivers {
 public:
  // The publication table of the current base.
  static model::schoollife::TXiPublicationSurInternet& Table();

  static Cardinal GetCategoriePublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static Cardinal GetOngletPublication(Cardinal AGenreOnglet);
  // "" when the node is missing or of another type; an empty name with
  // index 0 reads the node AIdentPere itself, whatever its type.
  static String GetValeurPublication(TypeHttpVariable AType, Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static bool GetBooleenPublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static String GetStringPublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  static webserver::TypeEnsemble GetEnsemblePublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice);
  // Depth first below the node, children in index order: the first category
  // of that name and index; 0 when none. Each node is visited once.
  static Cardinal ChercherCategoriePublication(Cardinal AIdent, const String& ANom, Cardinal AIndice);

  // Writes the published children of the node into AReponse (inside a
  // category of its own when asked); a "Reference" category writes the
  // published children of the node whose Ident is its rank in its place.
  // A link already being written is skipped, so a cycle of references ends.
  static void EcrirePublicationXml(TNoeudXml AReponse, Cardinal AIdent, bool AAvecCategorie);

  // Meal m (0 lunch, 1 dinner) on weekday AJour (1 Monday .. 7; 0 any day).
  static bool AvecRepasLeJour(Cardinal ARepas, Cardinal AJour);
  static String GetEmailWebmaster();
  static String GetEmailSecretariat();
};

}  // namespace donneesweb
