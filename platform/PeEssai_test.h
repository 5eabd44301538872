#pragma once
// For tests that stamp Windows programs: a small PE file laid out by hand,
// and a reader of its resources written apart from the program's own.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::essai {

// A resource of the test file: type and name are numbers or texts.
struct TRessourceEssai {
  std::variant<uint16_t, std::u16string> Type, Nom;
  uint16_t Langue = 0;
  std::string Octets;
};

struct TOptionsPeEssai {
  bool Pe32Plus = true;
  std::vector<TRessourceEssai> Ressources;  // none: no resource section; types distinct, named first
  bool SectionApresRessources = false;      // a ".reloc" after ".rsrc"
  std::string Suite;                        // bytes after the last section
  bool CertificatDansSuite = false;         // the certificate entry names the start of Suite
  bool AvecSommeControle = false;
};

namespace pe_detail {
inline void E16(std::string& s, size_t p, uint32_t v) {
  s[p] = static_cast<char>(v & 0xFF);
  s[p + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void E32(std::string& s, size_t p, uint32_t v) {
  E16(s, p, v & 0xFFFF);
  E16(s, p + 2, v >> 16);
}
inline uint32_t L16(const std::string& s, size_t p) {
  return static_cast<uint8_t>(s.at(p)) | static_cast<uint32_t>(static_cast<uint8_t>(s.at(p + 1))) << 8;
}
inline uint32_t L32(const std::string& s, size_t p) { return L16(s, p) | L16(s, p + 2) << 16; }
inline void EcrireId(std::string& b, size_t p, const std::variant<uint16_t, std::u16string>& id, std::string& noms,
                     size_t debutNoms) {
  if (id.index() == 0) return E32(b, p, std::get<0>(id));
  const auto& t = std::get<1>(id);
  E32(b, p, 0x80000000u | static_cast<uint32_t>(debutNoms + noms.size()));
  std::string n(2 + 2 * t.size(), '\0');
  E16(n, 0, static_cast<uint32_t>(t.size()));
  for (size_t i = 0; i < t.size(); ++i) E16(n, 2 + 2 * i, t[i]);
  noms += n;
}
}  // namespace pe_detail

// Sections are 0x1000 apart in memory, 0x200 in the file: ".text" at
// 0x1000, then ".rsrc", then ".reloc".
inline std::string ConstruirePeEssai(const TOptionsPeEssai& O) {
  using namespace pe_detail;
  const size_t pe = 0x80, optionnel = pe + 24, tailleOptionnel = O.Pe32Plus ? 240 : 224;
  const size_t repertoires = optionnel + (O.Pe32Plus ? 112 : 96), entetes = optionnel + tailleOptionnel;
  struct S {
    std::string Nom, Octets;
    uint32_t Rva = 0;
  };
  std::vector<S> sections{{".text", std::string("\xC3 code du programme", 20)}};
  uint32_t rvaRessources = 0, tailleRessources = 0;
  if (!O.Ressources.empty()) {
    // One directory per level for each resource: root, name, language.
    const size_t n = O.Ressources.size(), debutNoms = 16 + 8 * n + n * 2 * 24;
    std::string b(debutNoms, '\0'), noms;
    size_t nommes = 0;
    for (const auto& r : O.Ressources) nommes += r.Type.index() == 1;
    E16(b, 12, static_cast<uint32_t>(nommes));
    E16(b, 14, static_cast<uint32_t>(n - nommes));
    rvaRessources = 0x2000;
    std::vector<size_t> entrees;
    for (size_t i = 0; i < n; ++i) {
      const size_t dirNom = 16 + 8 * n + i * 48, dirLangue = dirNom + 24;
      EcrireId(b, 16 + 8 * i, O.Ressources[i].Type, noms, debutNoms);
      E32(b, 20 + 8 * i, 0x80000000u | static_cast<uint32_t>(dirNom));
      E16(b, dirNom + (O.Ressources[i].Nom.index() == 1 ? 12 : 14), 1);
      EcrireId(b, dirNom + 16, O.Ressources[i].Nom, noms, debutNoms);
      E32(b, dirNom + 20, 0x80000000u | static_cast<uint32_t>(dirLangue));
      E16(b, dirLangue + 14, 1);
      E32(b, dirLangue + 16, O.Ressources[i].Langue);
      entrees.push_back(dirLangue + 20);
    }
    b += noms;
    b.resize((b.size() + 15) / 16 * 16, '\0');
    for (size_t i = 0; i < n; ++i) {
      const size_t entree = b.size();
      b.resize(b.size() + 16, '\0');
      E32(b, entrees[i], static_cast<uint32_t>(entree));
      E32(b, entree, rvaRessources + static_cast<uint32_t>(b.size()));
      E32(b, entree + 4, static_cast<uint32_t>(O.Ressources[i].Octets.size()));
      b += O.Ressources[i].Octets;
      b.resize((b.size() + 7) / 8 * 8, '\0');
    }
    tailleRessources = static_cast<uint32_t>(b.size());
    sections.push_back({".rsrc", b});
  }
  if (O.SectionApresRessources) sections.push_back({".reloc", std::string(12, '\x5A')});

  std::string f(0x400, '\0');
  f[0] = 'M', f[1] = 'Z';
  E32(f, 0x3C, pe);
  f.replace(pe, 4, std::string("PE\0\0", 4));
  E16(f, pe + 4, O.Pe32Plus ? 0x8664 : 0x14C);
  E16(f, pe + 6, static_cast<uint32_t>(sections.size()));
  E16(f, pe + 20, static_cast<uint32_t>(tailleOptionnel));
  E16(f, pe + 22, 0x0102);
  E16(f, optionnel, O.Pe32Plus ? 0x20B : 0x10B);
  E32(f, optionnel + 16, 0x1000);  // entry point
  E32(f, optionnel + 32, 0x1000);
  E32(f, optionnel + 36, 0x200);
  E32(f, optionnel + 60, 0x400);
  E16(f, optionnel + 68, 2);  // GUI
  E32(f, repertoires - 4, 16);
  for (size_t i = 0; i < sections.size(); ++i) {
    S& s = sections[i];
    s.Rva = static_cast<uint32_t>(0x1000 * (i + 1));
    const size_t h = entetes + 40 * i, position = f.size(), brute = (s.Octets.size() + 0x1FF) / 0x200 * 0x200;
    f.replace(h, s.Nom.size(), s.Nom);
    E32(f, h + 8, static_cast<uint32_t>(s.Octets.size()));
    E32(f, h + 12, s.Rva);
    E32(f, h + 16, static_cast<uint32_t>(brute));
    E32(f, h + 20, static_cast<uint32_t>(position));
    E32(f, h + 36, s.Nom == ".text" ? 0x60000020u : 0x40000040u);
    f += s.Octets;
    f.resize(position + brute, '\0');
  }
  E32(f, optionnel + 56, static_cast<uint32_t>(0x1000 * (sections.size() + 1)));
  E32(f, repertoires + 16, rvaRessources);
  E32(f, repertoires + 20, tailleRessources);
  if (O.CertificatDansSuite) {
    E32(f, repertoires + 32, static_cast<uint32_t>(f.size()));
    E32(f, repertoires + 36, static_cast<uint32_t>(O.Suite.size()));
  }
  if (O.AvecSommeControle) E32(f, optionnel + 64, 1);
  return f + O.Suite;
}

// The file position of an address, through the section table.
inline std::optional<size_t> PositionEssai(const std::string& f, uint32_t rva) {
  using namespace pe_detail;
  const size_t pe = L32(f, 0x3C), entetes = pe + 24 + L16(f, pe + 20);
  for (size_t i = 0; i < L16(f, pe + 6); ++i) {
    const size_t h = entetes + 40 * i;
    const uint32_t debut = L32(f, h + 12), brute = L32(f, h + 16);
    if (rva >= debut && rva < debut + brute) return L32(f, h + 20) + (rva - debut);
  }
  return std::nullopt;
}

// The bytes of the resource of that type, name and language, if the file has it.
inline std::optional<std::string> LireRessourceEssai(const std::string& f,
                                                     const std::variant<uint16_t, std::u16string>& AType,
                                                     const std::variant<uint16_t, std::u16string>& ANom,
                                                     uint16_t ALangue) {
  using namespace pe_detail;
  const size_t pe = L32(f, 0x3C), optionnel = pe + 24;
  const size_t repertoires = optionnel + (L16(f, optionnel) == 0x20B ? 112 : 96);
  const auto racine = PositionEssai(f, L32(f, repertoires + 16));
  if (!L32(f, repertoires + 16) || !racine) return std::nullopt;
  const auto egal = [&](uint32_t champ, const std::variant<uint16_t, std::u16string>& id) {
    if (!(champ & 0x80000000u)) return id.index() == 0 && std::get<0>(id) == champ;
    const size_t p = *racine + (champ & 0x7FFFFFFFu);
    std::u16string t;
    for (size_t i = 0; i < L16(f, p); ++i) t.push_back(static_cast<char16_t>(L16(f, p + 2 + 2 * i)));
    return id.index() == 1 && std::get<1>(id) == t;
  };
  // The entry's target, for the id of that level.
  const auto chercher = [&](size_t dir, const std::variant<uint16_t, std::u16string>& id) -> std::optional<uint32_t> {
    const size_t n = L16(f, dir + 12) + L16(f, dir + 14);
    for (size_t i = 0; i < n; ++i)
      if (egal(L32(f, dir + 16 + 8 * i), id)) return L32(f, dir + 20 + 8 * i);
    return std::nullopt;
  };
  const auto type = chercher(*racine, AType);
  if (!type || !(*type & 0x80000000u)) return std::nullopt;
  const auto nom = chercher(*racine + (*type & 0x7FFFFFFFu), ANom);
  if (!nom || !(*nom & 0x80000000u)) return std::nullopt;
  const auto langue = chercher(*racine + (*nom & 0x7FFFFFFFu), uint16_t{ALangue});
  if (!langue || (*langue & 0x80000000u)) return std::nullopt;
  const size_t entree = *racine + *langue;
  const auto donnee = PositionEssai(f, L32(f, entree));
  if (!donnee) return std::nullopt;
  return f.substr(*donnee, L32(f, entree + 4));
}

}  // namespace platform::essai
