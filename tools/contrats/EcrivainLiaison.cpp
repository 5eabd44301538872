#include "EcrivainLiaison.h"
#include "EcritureSortie.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace liaison {

namespace {

bool Complet(const Parametre& p) {
  return p.Genre == "enumere" || p.Cxx == "bool" || p.Cxx == "double" || p.Cxx.find("::") != std::string::npos;
}

// The serializer factory of a parameter's type, or "nullptr" where this
// program has none (rows get theirs from their table's declaration).
std::string Fabrique(const Parametre& p) {
  const std::string& g = p.Genre;
  if (g == "ordinal" || g == "enumere" || g == "flottant" || g == "int64")
    return "&souches::SerialisateurBrut<" + p.Cxx + ", " + std::to_string(p.Taille) + ">";
  if (g == "chaine") return "&souches::SerialisateurChaine";
  if (g == "interface") return "&souches::SerialisateurInterface<" + p.Cxx + ">";
  if (!Complet(p) || p.Cxx == "std::vector<bool>") return "nullptr";
  if (g == "objet") return "&souches::SerialisateurObjet";
  if (g == "enregistrement" || g == "ensemble" || g == "tableau") return "&souches::SerialisateurDecrit<" + p.Cxx + ">";
  return "nullptr";
}

bool EstSortie(const Parametre& p) { return p.Mode == "out" || p.Mode == "var"; }

// Whether stub and dispatcher can hold every value of the operation here.
bool Appelable(const Operation& op) {
  if (op.AResultat && op.Resultat.Genre != "interface" && !Complet(op.Resultat)) return false;
  for (auto& p : op.Parametres)
    if (p.Genre == "objet" && !Complet(p)) return false;
  return true;
}

struct Slot {
  const Operation* Op;
  int Indice;
};

std::vector<Slot> Slots(const Contrat& c, const std::map<std::string, const Contrat*>& parNom) {
  std::vector<const Contrat*> lignee;
  for (const Contrat* x = &c; x; x = x->Parent == "IInvokable" ? nullptr : parNom.at(x->Parent)) lignee.insert(lignee.begin(), x);
  std::vector<Slot> r;
  int i = 3;
  for (auto* x : lignee)
    for (auto& op : x->Operations) r.push_back({&op, i++});
  return r;
}

void EcrireMethodeSouche(std::ostream& o, const Contrat& c, const Slot& s) {
  const Operation& op = *s.Op;
  o << "  " << op.TypeResultatCxx << " " << op.Nom << "(";
  for (size_t i = 0; i < op.Parametres.size(); ++i)
    o << (i ? ", " : "") << op.Parametres[i].TypeCxx << " " << op.Parametres[i].Nom;
  o << ") override {\n";
  if (!Appelable(op)) {
    for (auto& p : op.Parametres) o << "    (void)" << p.Nom << ";\n";
    o << "    souches::LeverSansTypeNatif(\"" << c.Nom << "\", \"" << op.Nom << "\");\n  }\n";
    return;
  }
  std::vector<std::string> args, apres;
  if (op.AResultat) {
    if (op.Resultat.Genre == "interface") o << "    core::TRef<core::IInterface> r;\n";
    else o << "    " << op.Resultat.Cxx << " r{};\n";
    args.push_back("&r");
  }
  for (size_t i = 0; i < op.Parametres.size(); ++i) {
    const Parametre& p = op.Parametres[i];
    const std::string v = "v" + std::to_string(i);
    if (p.Genre == "interface") {
      o << "    core::TRef<core::IInterface> " << v << "(static_cast<core::IInterface*>(" << p.Nom
        << (EstSortie(p) ? ".Get()" : "") << "));\n";
      args.push_back("&" + v);
      if (EstSortie(p)) apres.push_back(p.Nom + " = core::Interroger<" + p.Cxx + ">(" + v + ");");
    } else if (p.Genre == "objet") {
      o << "    core::TObject* " << v << " = " << (EstSortie(p) ? "nullptr" : p.Nom) << ";\n";
      args.push_back("&" + v);
      if (EstSortie(p)) apres.push_back(p.Nom + " = souches::ObjetRecu<" + p.Cxx + ">(" + v + ");");
    } else {
      args.push_back("souches::Adresse(&" + p.Nom + ")");
    }
  }
  if (args.empty()) {
    o << "    Appeler(" << s.Indice << ", nullptr);\n";
  } else {
    o << "    void* const a[] = {";
    for (size_t i = 0; i < args.size(); ++i) o << (i ? ", " : "") << args[i];
    o << "};\n    Appeler(" << s.Indice << ", a);\n";
  }
  for (auto& l : apres) o << "    " << l << "\n";
  if (op.AResultat)
    o << (op.Resultat.Genre == "interface" ? "    return core::Interroger<" + op.Resultat.Cxx + ">(r);\n"
                                           : std::string("    return r;\n"));
  o << "  }\n";
}

void EcrireAppel(std::ostream& o, const Contrat& c, const Slot& s) {
  const Operation& op = *s.Op;
  o << "    case " << s.Indice << ": {\n";
  if (op.Incomplete) {
    o << "      model::contracts::LeverOperationIncomplete(\"" << c.Nom << "\", \"" << op.Nom << "\");\n    }\n";
    return;
  }
  if (!Appelable(op)) {
    o << "      souches::LeverSansTypeNatif(\"" << c.Nom << "\", \"" << op.Nom << "\");\n    }\n";
    return;
  }
  const int decalage = op.AResultat ? 1 : 0;
  std::vector<std::string> valeurs, apres;
  for (size_t i = 0; i < op.Parametres.size(); ++i) {
    const Parametre& p = op.Parametres[i];
    const std::string a = "a[" + std::to_string(i + decalage) + "]";
    if (p.Genre == "interface") {
      if (EstSortie(p)) {
        const std::string v = "v" + std::to_string(i);
        o << "      auto " << v << " = souches::InterfaceTenue<" << p.Cxx << ">(" << a << ");\n";
        valeurs.push_back(v);
        apres.push_back("*static_cast<core::TRef<core::IInterface>*>(" + a + ") = core::TRef<core::IInterface>(" + v + ");");
      } else {
        valeurs.push_back("souches::InterfaceTenue<" + p.Cxx + ">(" + a + ").Get()");
      }
    } else if (p.Genre == "objet") {
      if (EstSortie(p)) {
        // The object made by the implementation goes to the holder, which
        // writes it back and frees it.
        const std::string v = "v" + std::to_string(i);
        o << "      core::TPossede<" << p.Cxx << "> " << v << ";\n";
        valeurs.push_back(v);
        apres.push_back("*static_cast<core::TObject**>(" + a + ") = " + v + ".release();");
      } else {
        valeurs.push_back("souches::ObjetTenu<" + p.Cxx + ">(" + a + ")");
      }
    } else {
      const bool constant = !EstSortie(p);
      valeurs.push_back("*static_cast<" + std::string(constant ? "const " : "") + p.Cxx + "*>(" + a + ")");
    }
  }
  std::ostringstream appel;
  appel << "s->" << op.Nom << "(";
  for (size_t i = 0; i < valeurs.size(); ++i) appel << (i ? ", " : "") << valeurs[i];
  appel << ")";
  if (!op.AResultat) o << "      " << appel.str() << ";\n";
  else if (op.Resultat.Genre == "interface")
    o << "      *static_cast<core::TRef<core::IInterface>*>(a[0]) = core::TRef<core::IInterface>(" << appel.str() << ");\n";
  else
    o << "      *static_cast<" << op.Resultat.Cxx << "*>(a[0]) = " << appel.str() << ";\n";
  for (auto& l : apres) o << "      " << l << "\n";
  o << "      return;\n    }\n";
}

void EcrireContrat(std::ostream& o, const Contrat& c, const std::map<std::string, const Contrat*>& parNom) {
  const auto slots = Slots(c, parNom);
  const std::string n = c.Nom;
  // Serializer factories per slot.
  for (auto& s : slots) {
    if (s.Op->Incomplete) continue;
    std::vector<std::string> f;
    if (s.Op->AResultat) f.push_back(Fabrique(s.Op->Resultat));
    for (auto& p : s.Op->Parametres) f.push_back(Fabrique(p));
    if (f.empty()) continue;
    o << "const TFabriqueSerialisateur kF_" << n << "_" << s.Indice << "[] = {";
    for (size_t i = 0; i < f.size(); ++i) o << (i ? ", " : "") << f[i];
    o << "};\n";
  }
  o << "const TFabriqueSerialisateur* const kF_" << n << "[] = {nullptr, nullptr, nullptr";
  for (auto& s : slots) {
    const bool vide = s.Op->Incomplete || (!s.Op->AResultat && s.Op->Parametres.empty());
    o << ", " << (vide ? "nullptr" : "kF_" + n + "_" + std::to_string(s.Indice));
  }
  o << "};\n\n";
  // Stub.
  std::string interfaces = n;
  for (const Contrat* x = &c; x->Parent != "IInvokable"; x = parNom.at(x->Parent)) interfaces += ", " + x->Parent;
  o << "class TSouche_" << n << " final : public TSoucheService, public virtual " << n << " {\n public:\n"
    << "  void* PointeurInterface() override { return static_cast<" << n << "*>(this); }\n";
  for (auto& s : slots)
    if (!s.Op->Incomplete) EcrireMethodeSouche(o, c, s);
  o << "\n protected:\n  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {\n"
    << "    return Offrir<" << interfaces << ">(this, AIID, AObjet) || TSoucheService::GetInterfacePropre(AIID, AObjet);\n"
    << "  }\n};\n\n";
  // Dispatcher.
  o << "void Distribuer_" << n << "(core::IInterface* AImplementation, core::Integer ASlot, void* const* a) {\n"
    << "  auto s = core::Interroger<" << n << ">(AImplementation);\n"
    << "  if (!s) souches::LeverSansContrat(\"" << n << "\");\n";
  bool utiliseA = false;
  for (auto& s : slots) utiliseA = utiliseA || (!s.Op->Incomplete && Appelable(*s.Op) && (s.Op->AResultat || !s.Op->Parametres.empty()));
  if (!utiliseA) o << "  (void)a;\n";
  o << "  switch (ASlot) {\n";
  for (auto& s : slots) EcrireAppel(o, c, s);
  o << "    default:\n      throw EIndiceMethodeInvalide(ASlot);\n  }\n}\n\n";
}

using sortie::EcrireSiChange;

const char* kEntete =
    "// Generated from the contract schemas; do not edit.\n"
    "#include \"model/contracts/Contrats.h\"\n#include \"serverlink/AidesSouches.h\"\n\n";

}  // namespace

void EcrireLiaison(const std::vector<Contrat>& AContrats, const std::string& ASortie) {
  std::map<std::string, const Contrat*> parNom;
  for (auto& c : AContrats) parNom[c.Nom] = &c;
  std::filesystem::create_directories(ASortie + "/serverlink");
  std::ostringstream table;
  table << kEntete << "namespace serverlink {\n\n";
  for (auto& c : AContrats) table << "extern const TInfoNativeContrat kNatif_" << c.Nom << ";\n";
  table << "\nnamespace {\nconst TInfoNativeContrat* const kNatifs[] = {\n";
  for (auto& c : AContrats) table << "    &kNatif_" << c.Nom << ",\n";
  table << "};\n}  // namespace\n\nstd::span<const TInfoNativeContrat* const> InfosNativesGenerees() { return kNatifs; }\n\n"
        << "}  // namespace serverlink\n";
  EcrireSiChange(ASortie + "/serverlink/SouchesContrats.cpp", table.str());
  for (int partie = 0; partie < kParties; ++partie) {
    std::ostringstream o;
    o << kEntete << "namespace serverlink {\n\nusing namespace model::contracts;\n\nnamespace {\n\n";
    std::ostringstream natifs;
    for (size_t i = partie; i < AContrats.size(); i += kParties) {
      const Contrat& c = AContrats[i];
      EcrireContrat(o, c, parNom);
      natifs << "extern const TInfoNativeContrat kNatif_" << c.Nom << ";\nconst TInfoNativeContrat kNatif_" << c.Nom
             << "{DescripteurDe(" << c.Nom << "::IID), kF_" << c.Nom << ", &souches::CreerSouche<TSouche_" << c.Nom
             << ">, &Distribuer_" << c.Nom << "};\n";
    }
    o << "}  // namespace\n\n" << natifs.str() << "\n}  // namespace serverlink\n";
    EcrireSiChange(ASortie + "/serverlink/SouchesContrats_" + std::to_string(partie) + ".cpp", o.str());
  }
}

}  // namespace liaison
