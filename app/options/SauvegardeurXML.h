#pragma once
// Writes a property tree under an XML element and reads it back. Each value
// is one child element named after its kind, with attribute "nom" (one level
// of the path) and, for the kinds that have one, "val":
//   <Boolean nom="debug" val="-1"/>            true "-1", false "0"
//   <Integer nom="n" val="-3"/>  <Cardinal .../>  <Int64 .../>
//   <Extended nom="x" val="3.14159265358979"/> 15 significant digits, "."
//   <TDateTime nom="d" val="37200.5"/>         days since 1899-12-30, same form
//   <String nom="s">text</String>
//   <Set nom="e">0E00...</Set>                 32 bytes, 64 upper-case hex digits
//   <Blob nom="b">00FF</Blob>                  two upper-case hex digits a byte
//   <Proprietes nom="trace">...</Proprietes>   a sub-tree, by the same rules
// Reading empties the tree first; an unknown element raises
// EExceptionSauvegardeurXML ("Tag de type inconnu : %s"), so does a value more
// than 256 levels down (nested elements and dotted names counted alike), and
// a malformed value core::EConvertError, the values read before staying in
// the tree.
// The saver does not own the element's document.
#include "core/Types.h"
#include "model/params/Proprietes.h"
#include "platform/Xml.h"

namespace app::options {

class EExceptionSauvegardeurXML : public model::params::EExceptionSauvegardeur {
 public:
  using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

class TSauvegardeurXML : public model::params::TSauvegardeur {
 public:
  explicit TSauvegardeurXML(platform::NoeudXml ANode) : FNode(ANode) {}

  // Always answers true (the count of the original is 0, "no error").
  bool Lire(model::params::TProprietes& AProprietes) override;
  void Ecrire(const model::params::TProprietes& AProprietes) override;
  void Rewind() override {}

  static void EcrireXML(const model::params::TProprietes& AProprietes, platform::NoeudXml ANode);
  static bool LireXML(model::params::TProprietes& AProprietes, platform::NoeudXml ANode);
  static bool MettreAJourXML(model::params::TProprietes& AReference, platform::NoeudXml ANode,
                             model::params::TProprietes* AInconnues);

 private:
  platform::NoeudXml FNode;
};

// General float format with 15 significant digits and "." whatever the
// locale ("3.14159265358979", "1E+20").
core::String FlottantEnTexte(long double AValeur);

}  // namespace app::options
