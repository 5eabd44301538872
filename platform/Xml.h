#pragma once
// XML documents for settings, option files, web-client answers, SOAP and the
// XML formatter: a small layer over pugixml. Text crosses this API as UTF-16;
// documents are read from and written to UTF-8. Document type declarations
// are skipped and never expanded: only the five predefined entities and
// numeric references are decoded.
//
// NoeudXml is a light handle (like an iterator): it stays valid while its
// DocumentXml lives and the node is not removed. A null handle answers empty
// values and ignores writes, so chained look-ups need no checks.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

class NoeudXml {
 public:
  NoeudXml() = default;

  bool EstNul() const { return FNoeud == nullptr; }
  explicit operator bool() const { return FNoeud != nullptr; }

  std::u16string Nom() const;
  // Concatenated text of the node's own text and CDATA children.
  std::u16string Texte() const;
  // A text or CDATA node (as XPath's text() selects), and its own text.
  bool EstTexte() const;
  std::u16string Valeur() const;
  // Replaces the children with one text node.
  void FixerTexte(std::u16string_view texte);
  // The same on a node that has no children yet, as one just added: the
  // text node is appended without looking for children to remove.
  void AjouterTexte(std::u16string_view texte);

  std::optional<std::u16string> Attribut(std::u16string_view nom) const;
  std::u16string AttributOu(std::u16string_view nom, std::u16string_view defaut) const;
  void FixerAttribut(std::u16string_view nom, std::u16string_view valeur);
  // An attribute the node has not yet, as on a node just added: appended
  // without looking for it. Given one it has, the node would hold it twice.
  void AjouterAttribut(std::u16string_view nom, std::u16string_view valeur);
  bool SupprimerAttribut(std::u16string_view nom);
  std::vector<std::pair<std::u16string, std::u16string>> Attributs() const;

  // First child element of that name (exact, case-sensitive), or null.
  NoeudXml Enfant(std::u16string_view nom) const;
  // All child elements, or those of one name, in document order.
  std::vector<NoeudXml> Enfants() const;
  std::vector<NoeudXml> Enfants(std::u16string_view nom) const;
  NoeudXml Parent() const;
  NoeudXml Suivant() const;  // next sibling element

  NoeudXml AjouterEnfant(std::u16string_view nom);
  // The child of that name, created when missing.
  NoeudXml EnfantOuCree(std::u16string_view nom);
  bool SupprimerEnfant(const NoeudXml& enfant);
  void SupprimerEnfants();

  // XPath 1.0 relative to this node, in document order. An invalid
  // expression gives nothing.
  std::vector<NoeudXml> SelectionnerNoeuds(std::u16string_view xpath) const;
  NoeudXml SelectionnerNoeud(std::u16string_view xpath) const;

  // The subtree as UTF-8 markup (no declaration); EnTexte, the same as UTF-16.
  std::string EnTexteUtf8(bool indenter = false) const;
  std::u16string EnTexte(bool indenter = false) const;

  friend bool operator==(const NoeudXml&, const NoeudXml&) = default;

 private:
  friend class DocumentXml;
  explicit NoeudXml(pugi::xml_node_struct* n) : FNoeud(n) {}
  pugi::xml_node_struct* FNoeud = nullptr;
};

struct ResultatXml {
  bool Ok = false;
  std::string Message;  // empty when Ok; otherwise the parser's reason and byte offset
};

class DocumentXml {
 public:
  DocumentXml();
  ~DocumentXml();
  DocumentXml(DocumentXml&&) noexcept;
  DocumentXml& operator=(DocumentXml&&) noexcept;
  DocumentXml(const DocumentXml&) = delete;
  DocumentXml& operator=(const DocumentXml&) = delete;

  // Replaces the content. A failure leaves the document empty.
  ResultatXml ChargerUtf8(std::string_view texte);
  ResultatXml Charger(std::u16string_view texte);
  ResultatXml ChargerFichier(const std::filesystem::path& chemin);

  // The document element, or null.
  NoeudXml Racine() const;
  // Clears the document and makes a new document element.
  NoeudXml CreerRacine(std::u16string_view nom);
  bool EstVide() const;

  // Markup with the declaration <?xml version="1.0" encoding="UTF-8"?>,
  // optionally preceded by the UTF-8 byte-order mark.
  std::string EnTexteUtf8(bool avecBom = false, bool indenter = true) const;
  // The same markup as UTF-16, without the mark.
  std::u16string EnTexte(bool indenter = true) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace platform
