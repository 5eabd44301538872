// Generator of the service contracts: reads the type table and the contract
// schemas, checks them, computes each operation's argument frame and writes
// the C++ interfaces, the static descriptors, the typed accessors, a null
// service per contract for the tests and a report. Run by the build whenever
// a schema file changes; a fault in the schema stops the build with a message
// naming the contract and the operation.
//
//   generateur_contrats TYPES SORTIE SCHEMA... [--liens SCHEMA...]
//
// Schema syntax, one item per line ('#' starts a comment):
//   contrat NAME {GUID} module M parent P visibilite V operations N
//     fonction|procedure OP(PARAMS)[: RESULT]   PARAMS in Pascal notation
//     fonction|procedure OP ?                   parameters not described yet
//     declarer OP.PARAM[.Elements] numero TABLE | article TABLE | genre PARAM TYPE
//     locale NAME {GUID}                        a local-only second interface
//     option proxyrecense                       the services register only when
//                                               the list has no proxy of it yet
//   fin
// Type table: NAME KIND SIZE CXX [{GUID}] [HEADER.h], KIND among ordinal,
// ensemble, flottant, int64, chaine, tableau, enregistrement, ligne,
// interface, objet, enumere; SIZE is the 32-bit memory size ("-" for a row
// record, known to exceed 4 bytes); HEADER defines a namespaced CXX type
// that no lower header brings (the model's rows and sets).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EcrivainLiaison.h"
#include "EcritureSortie.h"
#include "EcrivainProxiesServices.h"

namespace {

struct Erreur : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Type {
  std::string Nom, Genre, Cxx, Guid, Entete;
  int Taille = 0;  // -1: row record, more than 4 bytes
};

struct Parametre {
  std::string Mode, Nom, Type;  // Mode: "", const, var, out
  // Computed:
  int Offset = 0, Modes = 0;
  std::string Serialisateur, Table, Genre;
  bool Elements = false;
};

struct Operation {
  std::string Nom, Resultat;  // Resultat: "" for a procedure, IResultat or another type
  bool Procedure = false, Incomplete = false;
  std::vector<Parametre> Parametres;
  Parametre ParamResultat;
  bool AResultat = false, ResultatDansEax = false;
  int TaillePile = 0, OffsetInterface = 0;
  int Ligne = 0;
};

struct Declaration {
  std::string Operation, Parametre, Genre, Table, ParametreGenre;
  bool Elements = false;
  int Ligne = 0;
};

struct Contrat {
  std::string Nom, Guid, Module, Parent;
  unsigned long Visibilite = 8;
  int NombreAnnonce = 0;
  bool Lien = false;
  bool ProxyRecense = false;
  std::vector<Operation> Operations;
  std::vector<Declaration> Declarations;
  std::vector<std::pair<std::string, std::string>> Locales;
  std::string Fichier;
  int Ligne = 0;
};

std::string Trim(std::string s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Mots(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> r;
  for (std::string m; in >> m;) r.push_back(m);
  return r;
}

bool GuidValide(const std::string& g) {
  if (g.size() != 38 || g.front() != '{' || g.back() != '}') return false;
  for (size_t i = 1; i < 37; ++i) {
    bool tiret = i == 9 || i == 14 || i == 19 || i == 24;
    if (tiret ? g[i] != '-' : !isxdigit(static_cast<unsigned char>(g[i]))) return false;
  }
  return true;
}

std::map<std::string, Type> LireTypes(const std::string& AFichier) {
  std::ifstream in(AFichier);
  if (!in) throw Erreur(AFichier + ": illisible");
  std::map<std::string, Type> r;
  int n = 0;
  static const std::set<std::string> genres = {"ordinal", "ensemble", "flottant", "int64",     "chaine", "tableau",
                                               "enregistrement", "ligne", "interface", "objet", "enumere"};
  for (std::string l; std::getline(in, l);) {
    ++n;
    l = Trim(l.substr(0, l.find('#')));
    if (l.empty()) continue;
    auto m = Mots(l);
    if (m.size() < 4 || !genres.count(m[1]))
      throw Erreur(AFichier + ":" + std::to_string(n) + ": type mal formé: " + l);
    Type t;
    t.Nom = m[0];
    t.Genre = m[1];
    t.Cxx = m[3];
    for (size_t i = 4; i < m.size(); ++i) {
      const std::string& x = m[i];
      if (x.front() == '{' && t.Guid.empty() && t.Entete.empty()) t.Guid = x;
      else if (x.size() > 2 && x.compare(x.size() - 2, 2, ".h") == 0 && t.Entete.empty()) t.Entete = x;
      else throw Erreur(AFichier + ":" + std::to_string(n) + ": type mal formé: " + l);
    }
    // A declared type has no header: the generator declares it itself.
    if (!t.Entete.empty() && t.Cxx.find("::") == std::string::npos)
      throw Erreur(AFichier + ":" + std::to_string(n) + ": en-tête pour un type sans espace de noms " + t.Cxx);
    t.Taille = m[2] == "-" ? -1 : std::stoi(m[2]);
    if (t.Taille == -1 && t.Genre != "ligne" && t.Genre != "enregistrement") throw Erreur(AFichier + ":" + std::to_string(n) + ": taille manquante");
    if (!r.emplace(t.Nom, t).second) throw Erreur(AFichier + ":" + std::to_string(n) + ": type en double " + t.Nom);
  }
  return r;
}

std::vector<Parametre> LireParametres(const std::string& ATexte, const std::string& AOu) {
  std::vector<Parametre> r;
  std::string reste = ATexte;
  while (!reste.empty()) {
    auto pv = reste.find(';');
    std::string d = Trim(reste.substr(0, pv));
    reste = pv == std::string::npos ? "" : reste.substr(pv + 1);
    if (d.empty()) continue;
    auto dp = d.find(':');
    if (dp == std::string::npos) throw Erreur(AOu + ": paramètre sans type: " + d);
    std::string type = Trim(d.substr(dp + 1));
    auto noms = Mots(d.substr(0, dp));
    std::string mode;
    if (!noms.empty() && (noms[0] == "const" || noms[0] == "var" || noms[0] == "out")) {
      mode = noms[0];
      noms.erase(noms.begin());
    }
    std::string tous;
    for (auto& n : noms) tous += n;
    std::string nom;
    std::istringstream sep(tous);
    while (std::getline(sep, nom, ',')) {
      if (nom.empty()) throw Erreur(AOu + ": nom de paramètre vide");
      Parametre p;
      p.Mode = mode;
      p.Nom = nom;
      p.Type = type;
      r.push_back(p);
    }
  }
  return r;
}

void LireSchema(const std::string& AFichier, bool ALien, std::vector<Contrat>& AContrats) {
  std::ifstream in(AFichier);
  if (!in) throw Erreur(AFichier + ": illisible");
  Contrat* c = nullptr;
  int n = 0;
  for (std::string l; std::getline(in, l);) {
    ++n;
    l = Trim(l.substr(0, l.find('#')));
    if (l.empty()) continue;
    std::string ou = AFichier + ":" + std::to_string(n);
    auto m = Mots(l);
    if (m[0] == "contrat") {
      if (c) throw Erreur(ou + ": 'fin' manquant avant " + l);
      if (m.size() != 11 || m[3] != "module" || m[5] != "parent" || m[7] != "visibilite" || m[9] != "operations")
        throw Erreur(ou + ": en-tête de contrat mal formé");
      c = &AContrats.emplace_back();
      c->Nom = m[1];
      c->Guid = m[2];
      c->Module = m[4];
      c->Parent = m[6];
      c->Visibilite = std::stoul(m[8], nullptr, 0);
      c->NombreAnnonce = std::stoi(m[10]);
      c->Lien = ALien;
      c->Fichier = AFichier;
      c->Ligne = n;
      if (!GuidValide(c->Guid)) throw Erreur(ou + ": " + c->Nom + ": GUID mal formé " + c->Guid);
    } else if (!c) {
      throw Erreur(ou + ": ligne hors d'un contrat");
    } else if (m[0] == "fin") {
      c = nullptr;
    } else if (m[0] == "fonction" || m[0] == "procedure") {
      Operation op;
      op.Procedure = m[0] == "procedure";
      op.Ligne = n;
      std::string s = Trim(l.substr(m[0].size()));
      auto po = s.find('(');
      auto fin = s.rfind(')');
      if (po == std::string::npos) {
        auto mm = Mots(s);
        if (mm.size() < 2 || mm[1].compare(0, 1, "?") != 0) throw Erreur(ou + ": opération sans parenthèses ni '?': " + s);
        op.Nom = mm[0];
        op.Incomplete = true;
        auto dp = s.find(':');
        if (dp != std::string::npos) op.Resultat = Trim(s.substr(dp + 1));
      } else {
        op.Nom = Trim(s.substr(0, po));
        if (fin == std::string::npos || fin < po) throw Erreur(ou + ": parenthèse fermante manquante");
        op.Parametres = LireParametres(s.substr(po + 1, fin - po - 1), ou + ": " + c->Nom + "." + op.Nom);
        std::string apres = Trim(s.substr(fin + 1));
        if (!apres.empty()) {
          if (apres[0] != ':') throw Erreur(ou + ": texte après les paramètres: " + apres);
          op.Resultat = Trim(apres.substr(1));
        }
      }
      if (!op.Procedure && op.Resultat.empty()) op.Resultat = "IResultat";
      if (op.Procedure && !op.Resultat.empty()) throw Erreur(ou + ": une procédure n'a pas de résultat");
      c->Operations.push_back(std::move(op));
    } else if (m[0] == "declarer") {
      if (m.size() < 4) throw Erreur(ou + ": déclaration mal formée");
      Declaration d;
      d.Ligne = n;
      auto p1 = m[1].find('.');
      if (p1 == std::string::npos) throw Erreur(ou + ": déclaration sans 'opération.paramètre'");
      d.Operation = m[1].substr(0, p1);
      d.Parametre = m[1].substr(p1 + 1);
      const std::string suffixe = ".Elements";
      if (d.Parametre.size() > suffixe.size() &&
          d.Parametre.compare(d.Parametre.size() - suffixe.size(), suffixe.size(), suffixe) == 0) {
        d.Elements = true;
        d.Parametre.resize(d.Parametre.size() - suffixe.size());
      }
      d.Genre = m[2];
      if (d.Genre == "numero" || d.Genre == "article") {
        if (m.size() != 4) throw Erreur(ou + ": déclaration mal formée");
        d.Table = m[3];
      } else if (d.Genre == "genre") {
        if (m.size() != 5) throw Erreur(ou + ": déclaration 'genre' mal formée");
        d.ParametreGenre = m[3];
        d.Table = m[4];
      } else {
        throw Erreur(ou + ": genre de déclaration inconnu " + d.Genre);
      }
      c->Declarations.push_back(d);
    } else if (m[0] == "locale") {
      if (m.size() != 3 || !GuidValide(m[2])) throw Erreur(ou + ": interface locale mal formée");
      c->Locales.emplace_back(m[1], m[2]);
    } else if (m[0] == "option") {
      if (m.size() != 2 || m[1] != "proxyrecense") throw Erreur(ou + ": option inconnue");
      c->ProxyRecense = true;
    } else {
      throw Erreur(ou + ": mot inconnu " + m[0]);
    }
  }
  if (c) throw Erreur(AFichier + ": 'fin' manquant pour " + c->Nom);
}

// The frame of one call, by the rules of the 32-bit stdcall stack that the
// peer uses: result slot at 0, return address at 4, stack arguments from 8.
void CalculerTrame(Operation& AOp, const std::map<std::string, Type>& ATypes, const std::string& AOu) {
  auto type = [&](const std::string& n) -> const Type& {
    auto i = ATypes.find(n);
    if (i == ATypes.end()) throw Erreur(AOu + ": type absent de la table des types: " + n);
    return i->second;
  };
  auto tailleMemoire = [&](const Type& t) { return t.Taille < 0 ? 8 : t.Taille; };
  int pile = 0;
  AOp.AResultat = !AOp.Procedure;
  if (AOp.AResultat) {
    const Type& t = type(AOp.Resultat);
    bool parMemoire = ((t.Genre == "enregistrement" || t.Genre == "ligne" || t.Genre == "ensemble") && tailleMemoire(t) > 4) ||
                      t.Genre == "interface" || t.Genre == "chaine" || t.Genre == "tableau";
    AOp.ResultatDansEax = !parMemoire;
    AOp.ParamResultat = Parametre();
    AOp.ParamResultat.Mode = "out";
    AOp.ParamResultat.Nom = "Result";
    AOp.ParamResultat.Type = t.Nom;
    if (AOp.ResultatDansEax) {
      AOp.ParamResultat.Modes = 2;
      AOp.ParamResultat.Offset = 0;
    } else {
      AOp.ParamResultat.Modes = 6;
      AOp.ParamResultat.Offset = pile + 8;
      pile += 4;
    }
  }
  AOp.OffsetInterface = pile + 8;
  pile += 4;
  for (auto& p : AOp.Parametres) {
    const Type& t = type(p.Type);
    if (p.Mode == "var") p.Modes = 7;
    else if (p.Mode == "out") p.Modes = 6;
    else if (p.Mode == "const") p.Modes = tailleMemoire(t) > 4 ? 5 : 1;
    else if (t.Genre == "objet") p.Modes = 3;
    else p.Modes = 1;
    if (p.Modes == 1 && p.Mode.empty() && t.Taille < 0)
      throw Erreur(AOu + ": " + p.Nom + ": enregistrement passé par valeur sans taille connue");
    p.Offset = pile + 8;
    pile += (p.Modes & 4) || t.Genre == "objet" ? 4 : (tailleMemoire(t) + 3) / 4 * 4;
  }
  if (pile > 0xFFFF) throw Erreur(AOu + ": pile de plus de 65535 octets");
  AOp.TaillePile = pile;
}

std::string SerialisateurDeGenre(const std::string& AGenre) {
  static const std::map<std::string, std::string> t = {
      {"ordinal", "Ordinal"},        {"enumere", "Ordinal"},          {"ensemble", "Ensemble"},
      {"flottant", "Flottant"},      {"int64", "Int64"},              {"chaine", "Chaine"},
      {"tableau", "TableauDynamique"}, {"enregistrement", "Enregistrement"}, {"ligne", "Enregistrement"},
      {"interface", "Interface"},    {"objet", "Objet"}};
  return t.at(AGenre);
}

void Verifier(std::vector<Contrat>& AContrats, const std::map<std::string, Type>& ATypes) {
  std::map<std::string, std::string> guids;
  std::map<std::string, const Contrat*> parNom;
  auto noterGuid = [&](const std::string& g, const std::string& qui, const std::string& ou) {
    std::string G = g;
    std::transform(G.begin(), G.end(), G.begin(), ::toupper);
    auto [i, neuf] = guids.emplace(G, qui);
    if (!neuf) throw Erreur(ou + ": " + qui + ": GUID en double " + g + " (déjà " + i->second + ")");
  };
  for (auto& c : AContrats) {
    std::string ou = c.Fichier + ":" + std::to_string(c.Ligne);
    noterGuid(c.Guid, c.Nom, ou);
    for (auto& [n, g] : c.Locales) noterGuid(g, n, ou);
    if (!parNom.emplace(c.Nom, &c).second) throw Erreur(ou + ": contrat en double " + c.Nom);
    if (static_cast<int>(c.Operations.size()) != c.NombreAnnonce)
      throw Erreur(ou + ": " + c.Nom + ": " + std::to_string(c.Operations.size()) + " opérations au lieu de " +
                   std::to_string(c.NombreAnnonce));
    if (c.Parent != "IInvokable" && !parNom.count(c.Parent))
      throw Erreur(ou + ": " + c.Nom + ": parent inconnu ou placé après " + c.Parent);
    for (auto& op : c.Operations) {
      std::string ouOp = c.Fichier + ":" + std::to_string(op.Ligne) + ": " + c.Nom + "." + op.Nom;
      if (!op.Resultat.empty() && !ATypes.count(op.Resultat))
        throw Erreur(ouOp + ": type absent de la table des types: " + op.Resultat);
      std::set<std::string> noms;
      for (auto& p : op.Parametres) {
        if (!noms.insert(p.Nom).second) throw Erreur(ouOp + ": paramètre en double " + p.Nom);
        auto t = ATypes.find(p.Type);
        if (p.Mode == "var" && t != ATypes.end() && t->second.Genre == "objet")
          throw Erreur(ouOp + ": " + p.Nom + ": objet passé en var, non pris en charge");
      }
      if (!op.Incomplete) CalculerTrame(op, ATypes, ouOp);
      for (auto& p : op.Parametres) p.Serialisateur = SerialisateurDeGenre(ATypes.at(p.Type).Genre);
      if (op.AResultat) op.ParamResultat.Serialisateur = SerialisateurDeGenre(ATypes.at(op.Resultat).Genre);
    }
    // A declaration applies to the first operation of that name, as the
    // proxies look operations up by name; one naming nothing is a fault.
    for (auto& d : c.Declarations) {
      std::string ouD = c.Fichier + ":" + std::to_string(d.Ligne) + ": " + c.Nom + "." + d.Operation;
      auto op = std::find_if(c.Operations.begin(), c.Operations.end(), [&](auto& o) { return o.Nom == d.Operation; });
      if (op == c.Operations.end()) throw Erreur(ouD + ": déclaration d'une opération absente");
      if (op->Incomplete) throw Erreur(ouD + ": déclaration sur une opération incomplète");
      auto trouver = [&](const std::string& n) {
        auto p = std::find_if(op->Parametres.begin(), op->Parametres.end(), [&](auto& x) { return x.Nom == n; });
        if (p == op->Parametres.end()) throw Erreur(ouD + ": déclaration d'un paramètre absent " + n);
        return p;
      };
      auto p = trouver(d.Parametre);
      if (d.Elements && ATypes.at(p->Type).Genre != "tableau")
        throw Erreur(ouD + ": " + d.Parametre + ".Elements sur un paramètre qui n'est pas un tableau");
      if (d.Genre == "genre") {
        trouver(d.ParametreGenre);
        p->Serialisateur = "NumeroEtGenreArticle";
        p->Genre = d.ParametreGenre;
      } else {
        p->Serialisateur = d.Genre == "article" ? "Article" : "NumeroArticle";
      }
      p->Table = d.Table;
      p->Elements = d.Elements;
    }
  }
}

// ---- Output ---------------------------------------------------------------

std::string TypeParametreCxx(const Parametre& p, const std::map<std::string, Type>& T) {
  const Type& t = T.at(p.Type);
  // An object out parameter is made by the callee and handed to the caller.
  if (t.Genre == "objet") return p.Mode == "out" ? "core::TPossede<" + t.Cxx + ">&" : t.Cxx + "*";
  if (t.Genre == "interface") return (p.Mode == "out" || p.Mode == "var") ? "core::TRef<" + t.Cxx + ">&" : t.Cxx + "*";
  if (p.Mode == "out" || p.Mode == "var") return t.Cxx + "&";
  bool simple = t.Genre == "ordinal" || t.Genre == "enumere" || t.Genre == "flottant" || t.Genre == "int64";
  return simple ? t.Cxx : "const " + t.Cxx + "&";
}

std::string TypeResultatCxx(const Operation& op, const std::map<std::string, Type>& T) {
  if (op.Procedure) return "void";
  const Type& t = T.at(op.Resultat);
  if (t.Genre == "interface") return "core::TRef<" + t.Cxx + ">";
  return t.Cxx;
}

// A result or an error that a caller drops does not compile.
std::string AttributResultat(const Operation& op, const std::map<std::string, Type>& T) {
  const std::string t = TypeResultatCxx(op, T);
  return t == "core::TRef<core::IResultat>" || t == "core::TRef<core::IErreur>" ? "[[nodiscard]] " : "";
}

std::string SansI(const std::string& n) { return n.size() > 1 && n[0] == 'I' ? n.substr(1) : n; }

void EcrireEntete(std::ostream& o, const std::vector<Contrat>& C, const std::map<std::string, Type>& T) {
  o << "#pragma once\n// Generated from the contract schemas; do not edit.\n"
       "#include \"model/contracts/TypesContrats.h\"\n\nnamespace model::contracts {\n\n";
  for (auto& c : C) {
    o << "// Module " << c.Module << (c.Lien ? ", link contract" : "") << ".\n";
    std::string base = c.Parent == "IInvokable" ? "virtual core::IInterface" : "virtual " + c.Parent;
    o << "struct " << c.Nom << " : " << base << " {\n";
    o << "  static constexpr core::TGUID IID = core::GuidDe(\"" << c.Guid << "\");\n";
    for (auto& op : c.Operations) {
      if (op.Incomplete) {
        o << "  // Parameters not described yet: the slot is kept, the call raises.\n";
        o << "  " << AttributResultat(op, T) << "virtual " << TypeResultatCxx(op, T) << " " << op.Nom
          << "(const OperationIncomplete&) {\n"
          << "    LeverOperationIncomplete(\"" << c.Nom << "\", \"" << op.Nom << "\");\n  }\n";
        continue;
      }
      o << "  " << AttributResultat(op, T) << "virtual " << TypeResultatCxx(op, T) << " " << op.Nom << "(";
      for (size_t i = 0; i < op.Parametres.size(); ++i)
        o << (i ? ", " : "") << TypeParametreCxx(op.Parametres[i], T) << " " << op.Parametres[i].Nom;
      o << ") = 0;\n";
    }
    o << "};\n";
    for (auto& [n, g] : c.Locales)
      o << "inline constexpr core::TGUID kGuid" << SansI(n) << " = core::GuidDe(\"" << g << "\");\n";
    o << "core::TRef<" << c.Nom << "> GetService" << c.Nom.substr(8)
      << "(const objectdb::TListeProxiesServicesInvocables& AListeProxies);\n\n";
  }
  o << "}  // namespace model::contracts\n";
}

// A null service per data-service contract: every operation does nothing
// and gives the empty value, its out parameters untouched. A test derives
// from it and writes only the operations it watches; a contract added to
// the schema gets its null service with it.
void EcrireServicesNuls(std::ostream& o, const std::vector<Contrat>& C, const std::map<std::string, Type>& T) {
  o << "#pragma once\n// Generated from the contract schemas; do not edit. For the tests: a null\n"
       "// service per data-service contract, whose operations do nothing and give\n"
       "// the empty value.\n#include \"model/contracts/Contrats.h\"\n\nnamespace model::contracts {\n\n";
  for (auto& c : C) {
    if (c.Lien) continue;
    o << "struct T" << SansI(c.Nom) << "Nul : ";
    if (c.Parent != "IInvokable") o << "T" << SansI(c.Parent) << "Nul, ";
    o << "virtual " << c.Nom << " {\n";
    for (auto& op : c.Operations) {
      if (op.Incomplete) continue;
      o << "  " << TypeResultatCxx(op, T) << " " << op.Nom << "(";
      for (size_t i = 0; i < op.Parametres.size(); ++i) o << (i ? ", " : "") << TypeParametreCxx(op.Parametres[i], T);
      o << ") override {" << (op.Procedure ? "" : " return {}; ") << "}\n";
    }
    o << "};\n";
  }
  o << "\n}  // namespace model::contracts\n";
}

void EcrireTypes(std::ostream& o, const std::map<std::string, Type>& T) {
  o << "#pragma once\n// Generated from the type table; do not edit. Row types and enumerations of\n"
       "// tables not built yet are declared here from the table.\n"
       "#include \"model/contracts/DescripteursContrats.h\"\n";
  std::set<std::string> entetes;
  for (auto& [n, t] : T)
    if (!t.Entete.empty()) entetes.insert(t.Entete);
  for (auto& e : entetes) o << "#include \"" << e << "\"\n";
  o << "\nnamespace model::contracts {\n\n";
  for (auto& [n, t] : T) {
    if (t.Cxx.find("::") != std::string::npos) continue;
    if (t.Genre == "enumere") o << "enum class " << t.Cxx << " : uint8_t;\n";
    else if (t.Genre == "ensemble" || t.Genre == "enregistrement" || t.Genre == "ligne")
      o << "struct " << t.Cxx << ";\n";
    else if (t.Genre == "objet") o << "class " << t.Cxx << ";\n";
    else if (t.Genre == "tableau") o << "struct " << t.Cxx << "_Element;\nusing " << t.Cxx << " = std::vector<" << t.Cxx << "_Element>;\n";
  }
  // Records defined below must keep the peer's memory size: the table holds
  // that size, the defining type holds the bytes. A set keeps its bits its
  // own way and travels as its image, which must have the table's size.
  o << "\n";
  for (auto& [n, t] : T) {
    if (t.Taille <= 0 || t.Cxx.find("::") == std::string::npos) continue;
    if (t.Genre == "enregistrement")
      o << "static_assert(sizeof(" << t.Cxx << ") == " << t.Taille << ", \"" << n << ": size of the type table\");\n";
    else if (t.Genre == "ensemble")
      o << "static_assert(" << t.Cxx << "::kOctets == " << t.Taille << ", \"" << n << ": size of the type table\");\n";
  }
  o << "\n}  // namespace model::contracts\n";
}

void EcrireDescripteurs(std::ostream& o, const std::vector<Contrat>& C) {
  o << "// Generated from the contract schemas; do not edit.\n#include \"model/contracts/Contrats.h\"\n\n"
       "namespace model::contracts {\nnamespace {\n\nusing S = TypeSerialisateur;\n\n";
  auto param = [&](const Parametre& p) {
    std::ostringstream s;
    s << "{\"" << p.Nom << "\", " << p.Offset << ", " << p.Modes << ", S::" << p.Serialisateur << ", "
      << (p.Table.empty() ? "nullptr" : "\"" + p.Table + "\"") << ", "
      << (p.Genre.empty() ? "nullptr" : "\"" + p.Genre + "\"") << ", " << (p.Elements ? "true" : "false") << "}";
    return s.str();
  };
  int k = 0;
  std::map<std::string, const Contrat*> parNom;
  for (auto& c : C) parNom[c.Nom] = &c;
  // A derived contract's slots hold its parent's operations first.
  auto toutes = [&](const Contrat& c) {
    std::vector<const Operation*> r;
    for (const Contrat* x = &c; x; x = x->Parent == "IInvokable" ? nullptr : parNom.at(x->Parent)) {
      std::vector<const Operation*> propres;
      for (auto& op : x->Operations) propres.push_back(&op);
      r.insert(r.begin(), propres.begin(), propres.end());
    }
    return r;
  };
  std::map<std::string, size_t> nombreSlots;
  for (auto& c : C) {
    std::vector<std::string> ops;
    auto liste = toutes(c);
    nombreSlots[c.Nom] = liste.size() + 3;
    for (const Operation* pop : liste) {
      const Operation& op = *pop;
      std::string tab = "nullptr";
      size_t nb = (op.AResultat ? 1 : 0) + op.Parametres.size();
      if (!op.Incomplete && nb) {
        tab = "kP" + std::to_string(k++);
        o << "constexpr DescripteurParametre " << tab << "[] = {";
        bool premier = true;
        if (op.AResultat) { o << "\n    " << param(op.ParamResultat); premier = false; }
        for (auto& p : op.Parametres) { o << (premier ? "\n    " : ",\n    ") << param(p); premier = false; }
        o << "};\n";
      }
      std::ostringstream s;
      std::string genre = op.Procedure ? "Procedure" : op.Resultat == "IResultat" ? "FonctionResultat" : "FonctionAutre";
      s << "{\"" << op.Nom << "\", " << op.TaillePile << ", " << (op.ResultatDansEax ? "true" : "false") << ", "
        << op.OffsetInterface << ", " << tab << ", " << (op.Incomplete ? 0 : nb) << ", TypeOperation::" << genre << ", "
        << (op.Incomplete ? "true" : "false") << "}";
      ops.push_back(s.str());
    }
    o << "constexpr DescripteurOperation kO_" << c.Nom << "[] = {\n    kQueryInterface, kAddRef, kRelease";
    for (auto& s : ops) o << ",\n    " << s;
    o << "};\n\n";
  }
  o << "constexpr DescripteurContrat kContrats[] = {\n";
  for (auto& c : C)
    o << "    {\"" << c.Nom << "\", core::GuidDe(\"" << c.Guid << "\"), \"" << c.Module << "\", \""
      << c.Parent << "\", " << c.Visibilite << "u, kO_" << c.Nom << ", " << nombreSlots[c.Nom] << ", "
      << (c.Lien ? "true" : "false") << "},\n";
  o << "};\n\n}  // namespace\n\n"
       "std::span<const DescripteurContrat> Contrats() { return kContrats; }\n\n";
  for (auto& c : C)
    o << "core::TRef<" << c.Nom << "> GetService" << c.Nom.substr(8)
      << "(const objectdb::TListeProxiesServicesInvocables& AListeProxies) {\n  return Acceder<" << c.Nom
      << ">(AListeProxies);\n}\n";
  o << "\n}  // namespace model::contracts\n";
}

struct Comptes {
  int Contrats = 0, Operations = 0, Fonctions = 0, Procedures = 0, Autres = 0, QueProcedures = 0, Mixtes = 0,
      Incompletes = 0;
};

Comptes Compter(const std::vector<Contrat>& C, bool ALiens) {
  Comptes r;
  for (auto& c : C) {
    if (c.Lien != ALiens) continue;
    ++r.Contrats;
    int p = 0, f = 0;
    for (auto& op : c.Operations) {
      ++r.Operations;
      if (op.Incomplete) ++r.Incompletes;
      if (op.Procedure) ++p, ++r.Procedures;
      else if (op.Resultat == "IResultat") ++f, ++r.Fonctions;
      else ++f, ++r.Autres;
    }
    if (p && !f) ++r.QueProcedures;
    if (p && f) ++r.Mixtes;
  }
  return r;
}

void EcrireRapport(std::ostream& o, const std::vector<Contrat>& C, double AMs) {
  auto ecrire = [&](const char* titre, const Comptes& k) {
    o << titre << ": " << k.Contrats << " contrats, " << k.Operations << " opérations: " << k.Fonctions
      << " fonctions IResultat, " << k.Procedures << " procédures, " << k.Autres << " autres résultats; "
      << k.QueProcedures << " contrats de procédures seules, " << k.Mixtes << " mixtes; " << k.Incompletes
      << " opérations incomplètes\n";
  };
  ecrire("Contrats de service", Compter(C, false));
  ecrire("Contrats de liaison", Compter(C, true));
  o << "Durée de génération: " << AMs << " ms\n\nOpérations incomplètes (contrat, emplacement, opération):\n";
  for (auto& c : C)
    for (size_t i = 0; i < c.Operations.size(); ++i)
      if (c.Operations[i].Incomplete) o << c.Nom << " " << i + 3 << " " << c.Operations[i].Nom << "\n";
}

// The server link's stubs and dispatchers take the model in their own form.
std::vector<liaison::Contrat> VersLiaison(const std::vector<Contrat>& C, const std::map<std::string, Type>& T) {
  auto parametre = [&](const Parametre& p) {
    const Type& t = T.at(p.Type);
    return liaison::Parametre{p.Nom, p.Mode, t.Genre, t.Cxx, TypeParametreCxx(p, T), t.Taille};
  };
  std::vector<liaison::Contrat> r;
  for (auto& c : C) {
    liaison::Contrat l{c.Nom, c.Parent, {}};
    for (auto& op : c.Operations) {
      liaison::Operation o;
      o.Nom = op.Nom;
      o.Incomplete = op.Incomplete;
      o.AResultat = !op.Incomplete && op.AResultat;
      if (o.AResultat) o.Resultat = parametre(op.ParamResultat);
      o.TypeResultatCxx = TypeResultatCxx(op, T);
      if (!op.Incomplete)
        for (auto& p : op.Parametres) o.Parametres.push_back(parametre(p));
      l.Operations.push_back(std::move(o));
    }
    r.push_back(std::move(l));
  }
  return r;
}

// The data services' proxy definitions take the data-service contracts.
std::vector<proxiesservices::Contrat> VersProxiesServices(const std::vector<Contrat>& C) {
  std::vector<proxiesservices::Contrat> r;
  for (auto& c : C)
    if (!c.Lien) r.push_back({c.Nom, c.Locales, c.ProxyRecense});
  return r;
}

using sortie::EcrireSiChange;

}  // namespace

int main(int argc, char** argv) {
  auto debut = std::chrono::steady_clock::now();
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " TYPES SORTIE SCHEMA... [--liens SCHEMA...]\n";
    return 2;
  }
  try {
    auto types = LireTypes(argv[1]);
    std::string sortie = argv[2];
    std::vector<Contrat> contrats;
    bool liens = false;
    for (int i = 3; i < argc; ++i) {
      if (std::string(argv[i]) == "--liens") { liens = true; continue; }
      LireSchema(argv[i], liens, contrats);
    }
    // Parents come first: a derived contract's slots follow its parent's.
    Verifier(contrats, types);
    std::ostringstream h, t, d, n, r;
    EcrireTypes(t, types);
    EcrireEntete(h, contrats, types);
    EcrireDescripteurs(d, contrats);
    EcrireServicesNuls(n, contrats, types);
    EcrireSiChange(sortie + "/model/contracts/TypesContrats.h", t.str());
    EcrireSiChange(sortie + "/model/contracts/Contrats.h", h.str());
    EcrireSiChange(sortie + "/model/contracts/ContratsGeneres.cpp", d.str());
    EcrireSiChange(sortie + "/model/contracts/ServicesNuls.h", n.str());
    liaison::EcrireLiaison(VersLiaison(contrats, types), sortie);
    proxiesservices::EcrireProxiesServices(VersProxiesServices(contrats), sortie);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    EcrireRapport(r, contrats, ms);
    std::ofstream(sortie + "/model/contracts/contrats-rapport.txt") << r.str();
    std::cout << Compter(contrats, false).Contrats << " contrats, " << Compter(contrats, false).Operations
              << " opérations, " << Compter(contrats, false).Incompletes << " incomplètes (" << ms << " ms)\n";
  } catch (const std::exception& e) {
    std::cerr << "generateur_contrats: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
