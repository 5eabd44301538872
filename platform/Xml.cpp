#include "platform/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/Texte.h"

namespace platform {

namespace {
pugi::xml_node N(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// pugixml is built for char (UTF-8) here: a text for it, NUL-terminated. A
// short one, as names and most values are, accented or not, is made in
// place rather than on the heap; one of a few ASCII units without a call,
// a longer one by the conversion's runs of eight and sixteen.
class S {
 public:
  explicit S(std::u16string_view t) {
    if (TailleMaxUtf8(t.size()) < sizeof FCourt) {
      size_t i = 0;
      if (t.size() < kCourt)
        for (; i < t.size() && t[i] < 0x80; ++i) FCourt[i] = static_cast<char>(t[i]);
      FTaille = i < t.size() ? i + Utf16VersUtf8Dans(t.substr(i), FCourt + i) : i;
      FCourt[FTaille] = '\0';
      FTexte = FCourt;
      return;
    }
    FLong = Utf16VersUtf8(t);
    FTexte = FLong.c_str();
    FTaille = FLong.size();
  }
  S(const S&) = delete;
  S& operator=(const S&) = delete;
  const char* c_str() const { return FTexte; }
  // Its bytes: a value given with its size is not measured again.
  size_t size() const { return FTaille; }

 private:
  static constexpr size_t kCourt = 8;
  char FCourt[256];
  std::string FLong;
  const char* FTexte;
  size_t FTaille;
};
std::u16string W(const char* t) { return Utf8VersUtf16(t ? t : ""); }

// Default flags without DOCTYPE nodes; entities other than the predefined
// ones and numeric references are left as written, never expanded.
constexpr unsigned kOptionsLecture = pugi::parse_default;

// pugixml raises on a malformed expression; an invalid XPath selects nothing.
std::unique_ptr<pugi::xpath_query> Requete(std::u16string_view xpath) {
  try {
    auto q = std::make_unique<pugi::xpath_query>(S(xpath).c_str(), nullptr);
    if (!*q) return nullptr;
    return q;
  } catch (const std::exception&) {
    return nullptr;
  }
}

struct EcrivainChaine final : pugi::xml_writer {
  std::string Texte;
  void write(const void* data, size_t size) override { Texte.append(static_cast<const char*>(data), size); }
};

bool EstSuite(unsigned char b) { return (b & 0xC0) == 0x80; }

// The markup straight into UTF-16, without the UTF-8 text whole first:
// pugixml hands it over in pieces, each converted through a block on the
// stack. A piece is cut only before a byte that is not a continuation, or
// three continuations after the last lead, where no sequence can run on:
// the units are those of the text converted whole.
struct EcrivainUtf16 final : pugi::xml_writer {
  std::u16string Texte;
  // A lead byte among the last three of a piece, with what follows it.
  char Reste[4];
  size_t NReste = 0;

  void write(const void* data, size_t size) override {
    std::string_view s(static_cast<const char*>(data), size);
    if (NReste) {
      while (!s.empty() && NReste < sizeof Reste && EstSuite(static_cast<unsigned char>(s.front()))) {
        Reste[NReste++] = s.front();
        s.remove_prefix(1);
      }
      if (s.empty() && NReste < sizeof Reste) return;
      Convertir({Reste, NReste});
      NReste = 0;
    }
    size_t fin = s.size();
    for (size_t m = 1; m <= 3 && m <= s.size(); ++m) {
      const auto b = static_cast<unsigned char>(s[s.size() - m]);
      if (b < 0x80) break;
      if (b >= 0xC0) {
        fin = s.size() - m;
        break;
      }
    }
    Convertir(s.substr(0, fin));
    for (size_t p = fin; p < s.size(); ++p) Reste[NReste++] = s[p];
  }

  std::u16string Fin() {
    Convertir({Reste, NReste});
    NReste = 0;
    return std::move(Texte);
  }

 private:
  void Convertir(std::string_view s) {
    constexpr size_t kBloc = 1024;
    char16_t d[kBloc];
    while (!s.empty()) {
      size_t n = std::min(kBloc, s.size());
      if (n < s.size()) {
        for (size_t m = 0; m <= 3; ++m)
          if (!EstSuite(static_cast<unsigned char>(s[n - m]))) {
            n -= m;
            break;
          }
      }
      Texte.append(d, Utf8VersUtf16Dans(s.substr(0, n), d));
      s.remove_prefix(n);
    }
  }
};
}  // namespace

std::u16string NoeudXml::Nom() const { return W(N(FNoeud).name()); }

std::u16string NoeudXml::Texte() const {
  std::string t;
  for (pugi::xml_node c = N(FNoeud).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) t += c.value();
  return Utf8VersUtf16(t);
}

bool NoeudXml::EstTexte() const {
  const auto t = N(FNoeud).type();
  return FNoeud && (t == pugi::node_pcdata || t == pugi::node_cdata);
}

std::u16string NoeudXml::Valeur() const { return W(N(FNoeud).value()); }

void NoeudXml::FixerTexte(std::u16string_view texte) {
  if (!FNoeud) return;
  pugi::xml_node n = N(FNoeud);
  while (n.first_child()) n.remove_child(n.first_child());
  AjouterTexte(texte);
}

void NoeudXml::AjouterTexte(std::u16string_view texte) {
  if (!FNoeud) return;
  const S v(texte);
  N(FNoeud).append_child(pugi::node_pcdata).set_value(v.c_str(), v.size());
}

std::optional<std::u16string> NoeudXml::Attribut(std::u16string_view nom) const {
  if (!FNoeud) return std::nullopt;
  pugi::xml_attribute a = N(FNoeud).attribute(S(nom).c_str());
  if (!a) return std::nullopt;
  return W(a.value());
}

std::u16string NoeudXml::AttributOu(std::u16string_view nom, std::u16string_view defaut) const {
  auto a = Attribut(nom);
  return a ? *a : std::u16string(defaut);
}

void NoeudXml::FixerAttribut(std::u16string_view nom, std::u16string_view valeur) {
  if (!FNoeud) return;
  pugi::xml_node n = N(FNoeud);
  const S k(nom);
  pugi::xml_attribute a = n.attribute(k.c_str());
  if (!a) a = n.append_attribute(k.c_str());
  const S v(valeur);
  a.set_value(v.c_str(), v.size());
}

void NoeudXml::AjouterAttribut(std::u16string_view nom, std::u16string_view valeur) {
  if (!FNoeud) return;
  const S v(valeur);
  N(FNoeud).append_attribute(S(nom).c_str()).set_value(v.c_str(), v.size());
}

bool NoeudXml::SupprimerAttribut(std::u16string_view nom) {
  return FNoeud && N(FNoeud).remove_attribute(S(nom).c_str());
}

std::vector<std::pair<std::u16string, std::u16string>> NoeudXml::Attributs() const {
  std::vector<std::pair<std::u16string, std::u16string>> r;
  if (!FNoeud) return r;
  for (pugi::xml_attribute a : N(FNoeud).attributes()) r.emplace_back(W(a.name()), W(a.value()));
  return r;
}

NoeudXml NoeudXml::Enfant(std::u16string_view nom) const {
  if (!FNoeud) return {};
  return NoeudXml(N(FNoeud).child(S(nom).c_str()).internal_object());
}

std::vector<NoeudXml> NoeudXml::Enfants() const {
  std::vector<NoeudXml> r;
  if (!FNoeud) return r;
  for (pugi::xml_node c : N(FNoeud).children())
    if (c.type() == pugi::node_element) r.push_back(NoeudXml(c.internal_object()));
  return r;
}

std::vector<NoeudXml> NoeudXml::Enfants(std::u16string_view nom) const {
  std::vector<NoeudXml> r;
  if (!FNoeud) return r;
  const S k(nom);
  for (pugi::xml_node c : N(FNoeud).children(k.c_str())) r.push_back(NoeudXml(c.internal_object()));
  return r;
}

NoeudXml NoeudXml::Parent() const {
  if (!FNoeud) return {};
  pugi::xml_node p = N(FNoeud).parent();
  if (!p || p.type() != pugi::node_element) return {};
  return NoeudXml(p.internal_object());
}

NoeudXml NoeudXml::Suivant() const {
  if (!FNoeud) return {};
  for (pugi::xml_node s = N(FNoeud).next_sibling(); s; s = s.next_sibling())
    if (s.type() == pugi::node_element) return NoeudXml(s.internal_object());
  return {};
}

NoeudXml NoeudXml::AjouterEnfant(std::u16string_view nom) {
  if (!FNoeud) return {};
  return NoeudXml(N(FNoeud).append_child(S(nom).c_str()).internal_object());
}

NoeudXml NoeudXml::EnfantOuCree(std::u16string_view nom) {
  NoeudXml e = Enfant(nom);
  return e ? e : AjouterEnfant(nom);
}

bool NoeudXml::SupprimerEnfant(const NoeudXml& enfant) {
  if (!FNoeud || !enfant.FNoeud) return false;
  return N(FNoeud).remove_child(N(enfant.FNoeud));
}

void NoeudXml::SupprimerEnfants() {
  if (!FNoeud) return;
  pugi::xml_node n = N(FNoeud);
  while (n.first_child()) n.remove_child(n.first_child());
}

std::vector<NoeudXml> NoeudXml::SelectionnerNoeuds(std::u16string_view xpath) const {
  std::vector<NoeudXml> r;
  if (!FNoeud) return r;
  auto q = Requete(xpath);
  if (!q || q->return_type() != pugi::xpath_type_node_set) return r;
  // A union comes back unordered: callers walk the nodes in document order.
  pugi::xpath_node_set noeuds = q->evaluate_node_set(N(FNoeud));
  noeuds.sort();
  for (const pugi::xpath_node& x : noeuds) {
    if (x.node()) r.push_back(NoeudXml(x.node().internal_object()));
  }
  return r;
}

NoeudXml NoeudXml::SelectionnerNoeud(std::u16string_view xpath) const {
  if (!FNoeud) return {};
  auto q = Requete(xpath);
  if (!q || q->return_type() != pugi::xpath_type_node_set) return {};
  pugi::xpath_node x = q->evaluate_node(N(FNoeud));
  return x.node() ? NoeudXml(x.node().internal_object()) : NoeudXml();
}

namespace {
void Imprimer(pugi::xml_node_struct* noeud, bool indenter, pugi::xml_writer& w) {
  N(noeud).print(w, "  ", indenter ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
}

void ImprimerDocument(const pugi::xml_document& doc, bool indenter, pugi::xml_writer& w) {
  const unsigned flags = (indenter ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration;
  for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
    if (c.type() != pugi::node_declaration) c.print(w, "  ", flags, pugi::encoding_utf8);
}

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}  // namespace

std::string NoeudXml::EnTexteUtf8(bool indenter) const {
  if (!FNoeud) return {};
  EcrivainChaine w;
  Imprimer(FNoeud, indenter, w);
  return w.Texte;
}

std::u16string NoeudXml::EnTexte(bool indenter) const {
  if (!FNoeud) return {};
  EcrivainUtf16 w;
  Imprimer(FNoeud, indenter, w);
  return w.Fin();
}

struct DocumentXml::Impl {
  pugi::xml_document Doc;
};

DocumentXml::DocumentXml() : FImpl(std::make_unique<Impl>()) {}
DocumentXml::~DocumentXml() = default;
DocumentXml::DocumentXml(DocumentXml&&) noexcept = default;
DocumentXml& DocumentXml::operator=(DocumentXml&&) noexcept = default;

namespace {
ResultatXml Resultat(const pugi::xml_parse_result& r, pugi::xml_document& doc) {
  if (r) {
    if (!doc.document_element()) {
      doc.reset();
      return {false, "no document element"};
    }
    return {true, {}};
  }
  doc.reset();
  return {false, std::string(r.description()) + " at offset " + std::to_string(r.offset)};
}
}  // namespace

ResultatXml DocumentXml::ChargerUtf8(std::string_view texte) {
  return Resultat(FImpl->Doc.load_buffer(texte.data(), texte.size(), kOptionsLecture, pugi::encoding_utf8), FImpl->Doc);
}

ResultatXml DocumentXml::Charger(std::u16string_view texte) { return ChargerUtf8(Utf16VersUtf8(texte)); }

ResultatXml DocumentXml::ChargerFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) {
    FImpl->Doc.reset();
    return {false, "cannot open " + chemin.string()};
  }
  std::ostringstream ss;
  ss << f.rdbuf();
  // The auto-detected encoding honours a byte-order mark or declaration.
  const std::string contenu = ss.str();
  return Resultat(FImpl->Doc.load_buffer(contenu.data(), contenu.size(), kOptionsLecture, pugi::encoding_auto),
                  FImpl->Doc);
}

NoeudXml DocumentXml::Racine() const {
  pugi::xml_node r = FImpl->Doc.document_element();
  return r ? NoeudXml(r.internal_object()) : NoeudXml();
}

NoeudXml DocumentXml::CreerRacine(std::u16string_view nom) {
  FImpl->Doc.reset();
  return NoeudXml(FImpl->Doc.append_child(S(nom).c_str()).internal_object());
}

bool DocumentXml::EstVide() const { return !FImpl->Doc.document_element(); }

std::string DocumentXml::EnTexteUtf8(bool avecBom, bool indenter) const {
  EcrivainChaine w;
  if (avecBom) w.Texte = "\xEF\xBB\xBF";
  w.Texte += kDeclaration;
  w.Texte += indenter ? "\n" : "";
  ImprimerDocument(FImpl->Doc, indenter, w);
  return w.Texte;
}

std::u16string DocumentXml::EnTexte(bool indenter) const {
  EcrivainUtf16 w;
  w.write(kDeclaration.data(), kDeclaration.size());
  if (indenter) w.write("\n", 1);
  ImprimerDocument(FImpl->Doc, indenter, w);
  return w.Fin();
}

}  // namespace platform
