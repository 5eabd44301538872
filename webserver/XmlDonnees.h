#pragma once
// XML helpers of the web client and the journals: class operations over the
// platform's documents and nodes, with XPath. Lookups answer "missing" by a
// Boolean true, as their callers test it.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/Types.h"
#include "platform/Xml.h"

namespace webserver {

using TNoeudXml = platform::NoeudXml;

class TDocumentXml {
 public:
  platform::DocumentXml Document;
  bool AvecDeclaration = true;
};

using TParametresParcours = std::vector<std::any>;
// Answers true to stop the walk.
using TRappelParcours = std::function<bool(TNoeudXml& ANoeud, TParametresParcours& AParametres)>;

class EXmlDonnees : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TXmlDonnees {
 public:
  // From the text, else from the file when it exists, else empty. Raises
  // EXmlDonnees when the text is not XML.
  static std::unique_ptr<TDocumentXml> Creer(core::StringView ATexte = u"", const std::filesystem::path& AFichier = {},
                                             bool AAvecDeclaration = true);
  static TNoeudXml CreerRacine(TDocumentXml& ADocument, core::StringView ANom);
  static TNoeudXml GetRacine(const TDocumentXml& ADocument);

  static TNoeudXml CreerNoeud(TNoeudXml AParent, core::StringView ANom);
  static TNoeudXml CreerNoeudTexte(TNoeudXml AParent, core::StringView ANom, core::StringView ATexte);
  // True when the named child is missing (nothing set then).
  static bool CreerAttribut(TNoeudXml ANoeud, core::StringView AEnfant, core::StringView AValeur, core::StringView ANomAttribut);

  // The node itself for an empty name, else its first child of that name; true when missing.
  static bool GetNoeud(TNoeudXml AParent, core::StringView ANom, TNoeudXml& ANoeud);
  static core::String GetNoeudTexte(TNoeudXml ANoeud, core::StringView AEnfant);
  // True only when the named child is missing; an absent attribute gives "".
  static bool GetAttribut(core::String& AValeur, TNoeudXml ANoeud, core::StringView ANomAttribut, core::StringView AEnfant = u"");
  static bool Existe(TNoeudXml ANoeud, core::StringView ANom);
  static core::Integer GetNbrCategories(TNoeudXml ANoeud, core::StringView ANom);
  // Removes the first child of that name, or the node itself for an empty name.
  static void DetruireNoeud(TNoeudXml ANoeud, core::StringView ANom);

  static core::String Str(const TDocumentXml& ADocument);
  static core::String NoeudToStr(const TDocumentXml& ADocument, core::StringView ANom);
  // Every error ignored: a missing or malformed file leaves the document without a root.
  static void LireFichier(TDocumentXml& ADocument, const std::filesystem::path& AFichier);
  // Writes the document as UTF-8 to the file; false on failure.
  static bool Sauver(const TDocumentXml& ADocument, const std::filesystem::path& AFichier);

  static bool Parcourir(TNoeudXml ANoeud, core::StringView AEnfant, TParametresParcours& AParametres,
                        const TRappelParcours& ARappel);
  static TParametresParcours CreerParametres(core::Integer ANombre) { return TParametresParcours(static_cast<size_t>(ANombre)); }

  static TNoeudXml SelectionnerNoeud(TNoeudXml ANoeud, core::StringView AChemin);
  static std::vector<TNoeudXml> SelectionnerNoeuds(TNoeudXml ANoeud, core::StringView AChemin);
  static bool ExisteNoeud(TNoeudXml ANoeud, core::StringView AChemin);
  static core::String TexteSousNoeud(TNoeudXml ANoeud, core::StringView AChemin);
  static core::String TexteNoeud(TNoeudXml ANoeud) { return ANoeud.Texte(); }
  static TNoeudXml CreerElementEnfant(TNoeudXml AParent, core::StringView ANom, core::StringView ATexte);
};

}  // namespace webserver
