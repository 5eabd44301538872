#include "model/schoollife/ArbrePublicationParDefaut.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/HttpChaine.h"

namespace model::schoollife {

namespace {

using V = TypeHttpVariable;
using C = webserver::_THttpChaine;
using O = TypeGenreOngletInternet;
using E = TypeGenreEspace;

// One space's tabs, written "heading (P,rank): tab (P,rank), ...; ..." where
// P is published and - not.
struct TypeEspaceParDefaut {
  E Genre;
  const char16_t* Nom;
  const char16_t* Onglets;
  std::array<const char16_t*, 7> Couleurs;
};

constexpr const char16_t* kNomsCouleurs[7] = {u"Couleur_Fond",       u"Couleur_Texte", u"Couleur_Intermediaire",
                                              u"Couleur_NonEditable", u"Couleur_Trait", u"Couleur_Cumul",
                                              u"Couleur_Sombre"};

const TypeEspaceParDefaut kEspaces[] = {
    {E::Espace_Professeur, u"EcnprincipalserveurhttpEspaceProfesseurs",
     u"61 (P,1): 28 (P,0), 62 (P,1), 17 (P,2); 3 (P,2): 23 (P,0), 12 (P,1), 30 (P,2); "
     u"55 (P,3): 56 (P,0), 45 (P,1), 51 (P,2), 50 (P,3); 4 (P,4): 25 (P,0), 27 (P,1), 13 (P,2); "
     u"57 (P,5): 34 (P,0), 53 (P,1); 39 (P,6): 63 (P,0); 43 (P,7): 29 (P,0), 20 (P,2); "
     u"59 (P,8): 16 (P,0), 60 (P,1); 52 (P,9): 42 (P,0); 2 (P,10): 8 (P,1), 9 (P,2), 10 (P,3), 11 (P,4); "
     u"6 (P,11): 21 (P,0), 49 (P,1); 32 (-,12): 33 (-,0), 54 (-,1)",
     {u"#F2FFF5", u"#3D9950", u"#B8E5C1", u"#CEF2D5", u"#98D9A5", u"#69BF7A", u"#227332"}},
    {E::Espace_Parent, u"EcnprincipalserveurhttpEspaceParents",
     u"2 (P,1): 8 (P,0), 9 (P,1), 10 (P,2), 11 (P,3); 58 (-,2): 37 (-,0); "
     u"39 (-,3): 12 (-,0), 13 (-,1), 45 (-,2), 34 (-,3), 38 (-,4), 41 (-,5), 44 (-,6); "
     u"5 (-,4): 16 (-,0), 17 (-,1), 19 (-,2), 18 (-,3), 20 (-,4); 40 (-,5): 14 (-,0), 15 (-,1); "
     u"52 (-,6): 42 (-,0); 6 (-,7): 21 (-,0), 49 (-,1), 22 (-,2), 46 (-,3), 36 (-,4); 32 (-,8): 54 (-,0)",
     {u"#F2F4FF", u"#4754B3", u"#B6BDF2", u"#D9DDFA", u"#919DF2", u"#707BCC", u"#2A368C"}},
    {E::Espace_Eleve, u"EcnprincipalserveurhttpEspaceEleves",
     u"2 (-,1): 8 (P,0), 9 (P,0), 10 (-,1), 11 (-,2); "
     u"39 (P,2): 12 (P,0), 13 (P,1), 45 (-,2), 38 (-,3), 34 (-,4), 41 (-,6); "
     u"5 (-,3): 16 (-,0), 17 (-,1), 19 (-,2); 52 (-,4): 42 (-,0); 6 (-,5): 21 (-,0), 35 (-,1); 32 (-,6): 54 (-,0)",
     {u"#FFF7E5", u"#8C6D23", u"#CCBA8F", u"#E5DBC3", u"#BFA569", u"#A68A4B", u"#8C6D23"}},
    {E::Espace_Entreprise, u"VlqPublicationSurInternetEspaceEntreprises",
     u"52 (P,1): 42 (P,0); 39 (P,2): 12 (P,0), 13 (P,1); 5 (P,3): 16 (P,0), 17 (P,1), 19 (P,2); "
     u"2 (P,4): 8 (P,0), 9 (P,0), 11 (P,1); 6 (-,5): 21 (-,0); 32 (-,6): 54 (-,0)",
     {u"#FFF9F2", u"#BF6913", u"#FFC68C", u"#FFE7CC", u"#FFB266", u"#F2973D", u"#994C00"}},
    {E::Espace_Academie, u"VlqPublicationSurInternetEspaceAcademies",
     u"2 (P,1): 8 (P,0), 9 (P,1); 5 (P,2): 16 (P,0), 17 (P,1); 6 (P,3): 21 (P,0); 32 (-,4): 54 (-,0)",
     {u"#FBFFF2", u"#738C38", u"#C3CCAD", u"#DFE5CF", u"#A4B386", u"#92A663", u"#507300"}},
    {E::Espace_Etablissement, u"VlqPublicationSurInternetEspaceEtablissement",
     u"5 (P,1): 29 (P,0), 16 (P,1); 2 (P,1): 8 (P,0), 9 (P,1), 10 (P,2), 11 (P,3); 6 (P,2): 21 (P,0); "
     u"32 (-,3): 33 (-,0), 54 (-,1)",
     {u"#FFF4F2", u"#994136", u"#E5BDB8", u"#F2D3CE", u"#D9968D", u"#BF6B60", u"#BF6B60"}},
};

struct TypeOngletLu {
  Cardinal Genre, Rang;
  bool Publie;
};

// "16 (P,0)".
TypeOngletLu LireOnglet(std::u16string_view ATexte) {
  const std::string t = platform::U8(String(ATexte));
  unsigned genre = 0, rang = 0;
  char publie = 0;
  if (std::sscanf(t.c_str(), " %u (%c,%u )", &genre, &publie, &rang) != 3 || (publie != 'P' && publie != '-'))
    throw std::logic_error("onglet par défaut mal écrit : " + t);
  return {genre, rang, publie == 'P'};
}

std::vector<std::u16string_view> Couper(std::u16string_view ATexte, char16_t ASeparateur) {
  std::vector<std::u16string_view> r;
  size_t debut = 0;
  for (size_t p = ATexte.find(ASeparateur); p != std::u16string_view::npos; p = ATexte.find(ASeparateur, debut)) {
    r.push_back(ATexte.substr(debut, p - debut));
    debut = p + 1;
  }
  r.push_back(ATexte.substr(debut));
  return r;
}

class TConstructeur {
 public:
  int Ajouter(int APere, String ANom, Cardinal AIndice, V AType = V::TypeHttpCategorie, String AValeur = {},
              Cardinal ARang = 0, bool APublie = true) {
    TypeNoeudPublicationParDefaut n;
    n.Pere = APere;
    n.Nom = std::move(ANom);
    n.Indice = AIndice;
    n.Type = AType;
    n.Valeur = std::move(AValeur);
    n.Rang = ARang;
    n.Publie = APublie;
    FNoeuds.push_back(std::move(n));
    return static_cast<int>(FNoeuds.size()) - 1;
  }
  int Booleen(int APere, String ANom, Cardinal AIndice, bool APublie, bool AValeur) {
    return Ajouter(APere, std::move(ANom), AIndice, V::TypeHttpBoolean, C::BooleanToString(AValeur), 0, APublie);
  }
  TypeNoeudPublicationParDefaut& operator[](int A) { return FNoeuds[static_cast<size_t>(A)]; }
  std::vector<TypeNoeudPublicationParDefaut> FNoeuds;
};

bool ANonPublie(E AEspace, Cardinal AOnglet) {
  switch (AEspace) {
    case E::Espace_Professeur: return true;
    case E::Espace_Academie: return AOnglet == 2 || AOnglet == 8 || AOnglet == 9;
    case E::Espace_Etablissement: return AOnglet == 29;
    default: return false;
  }
}

void AjouterFeuillesOnglet(TConstructeur& AC, int AOnglet, E AEspace, Cardinal AGenre) {
  AC[AOnglet].EstOnglet = true;
  AC[AOnglet].AvecNonPublieParProfil = ANonPublie(AEspace, AGenre);
  if (AGenre == 32 || AGenre == 33 || AGenre == 54) AC.Booleen(AOnglet, u"OngletJamaisPublie", 0, true, true);
  if (AEspace == E::Espace_Professeur && AGenre == 33) {
    AC.Ajouter(AOnglet, u"AdresseServeur", 0, V::TypeHttpString);
    AC.Ajouter(AOnglet, u"PortTCP", 0, V::TypeHttpString);
  }
  if (AEspace == E::Espace_Academie && AGenre == 54) AC.Booleen(AOnglet, u"AvecParametres", 0, false, true);
}

void AjouterEspace(TConstructeur& AC, const TypeEspaceParDefaut& AEspace) {
  const int espace = AC.Ajouter(-1, u"Espace", static_cast<Cardinal>(AEspace.Genre));
  const int onglets = AC.Ajouter(espace, u"Onglet", 0);
  for (const auto titre : Couper(AEspace.Onglets, u';')) {
    const size_t deuxPoints = titre.find(u':');
    const TypeOngletLu t = LireOnglet(titre.substr(0, deuxPoints));
    const int noeud = AC.Ajouter(onglets, u"Onglet", t.Genre, V::TypeHttpCategorie, {}, t.Rang, t.Publie);
    AjouterFeuillesOnglet(AC, noeud, AEspace.Genre, t.Genre);
    if (deuxPoints == std::u16string_view::npos) continue;
    // Each tab ends with its ')'; the separating ", " goes with the next one.
    for (auto texte : Couper(titre.substr(deuxPoints + 1), u')')) {
      if (texte.find_first_not_of(u" ") == std::u16string_view::npos) continue;
      if (const size_t virgule = texte.find(u','); virgule < texte.find(u'(')) texte.remove_prefix(virgule + 1);
      const TypeOngletLu o = LireOnglet(String(texte) + u")");
      const int enfant = AC.Ajouter(noeud, u"Onglet", o.Genre, V::TypeHttpCategorie, {}, o.Rang, o.Publie);
      AjouterFeuillesOnglet(AC, enfant, AEspace.Genre, o.Genre);
    }
  }
  AC.Ajouter(espace, u"Nom", 0, V::TypeHttpTraduction, AEspace.Nom);
  for (size_t i = 0; i < 7; ++i) AC.Ajouter(espace, kNomsCouleurs[i], 0, V::TypeHttpColor, AEspace.Couleurs[i]);
}

void AjouterOngletsGeneraux(TConstructeur& AC) {
  using webserver::TAlignment;
  using webserver::TFontStyle;
  const int racine = AC.Ajouter(-1, u"Onglets", 0);
  const auto onglet = [&](O AGenre) { return AC.Ajouter(racine, u"Onglet", static_cast<Cardinal>(AGenre)); };
  AC.Ajouter(onglet(O::Onglet_Saisie_Orientation), u"LibelleBouton", 0, V::TypeHttpString, u"Information");
  const int actualites = onglet(O::Onglet_Actualites);
  struct Police {
    Cardinal Taille;
    const char16_t* Couleur;
    TAlignment Alignement;
    std::initializer_list<TFontStyle> Style;
  };
  const Police polices[] = {{14, u"#000000", TAlignment::taLeftJustify, {TFontStyle::fsBold, TFontStyle::fsUnderline}},
                            {10, u"#000000", TAlignment::taLeftJustify, {}},
                            {8, u"#000000", TAlignment::taRightJustify, {TFontStyle::fsItalic}},
                            {12, u"#0000FF", TAlignment::taLeftJustify, {TFontStyle::fsUnderline}},
                            {10, u"#0000FF", TAlignment::taLeftJustify, {}}};
  for (Cardinal i = 0; i < 5; ++i) {
    const Police& p = polices[i];
    const int police = AC.Ajouter(actualites, u"Police", i);
    AC.Ajouter(police, u"Nom", 0, V::TypeHttpString, u"arial");
    AC.Ajouter(police, u"Taille", 0, V::TypeHttpCardinal, C::CardinalToString(p.Taille));
    AC.Ajouter(police, u"Couleur", 0, V::TypeHttpColor, p.Couleur);
    AC.Ajouter(police, u"Alignement", 0, V::TypeHttpAlignment, C::TAlignmentToString(p.Alignement));
    webserver::TFontStyles styles;
    for (const TFontStyle s : p.Style) styles.Inclure(s);
    AC.Ajouter(police, u"Style", 0, V::TypeHttpFontStyles, C::TFontStylesToString(styles));
  }
  const int menus = onglet(O::Onglet_Menus);
  AC.Booleen(menus, u"AvecRepas", 0, false, true);
  AC.Booleen(menus, u"AvecRepas", 1, false, false);
  for (Cardinal i = 0; i < 2; ++i)
    AC[AC.Ajouter(menus, u"JoursActif", i, V::TypeHttpEnsemble, {}, 0, false)].Source =
        TypeValeurParDefaut::JoursOuvresDeLaGrille;
  const int absences = onglet(O::Onglet_Absences);
  for (const char16_t* n : {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
                            u"PublierHeuresManquees"})
    AC.Booleen(absences, n, 0, false, true);
  AC.Ajouter(absences, u"TitreHeuresManquees", 0, V::TypeHttpTraduction);
  const int remplacements = onglet(O::Onglet_Remplacements);
  for (Cardinal i = 0; i < 2; ++i) AC.Booleen(remplacements, u"PublierAffichage", i, true, true);
  for (Cardinal i = 0; i < 2; ++i) AC.Booleen(remplacements, u"AfficherNonRemplace", i, false, true);
  const int edt = onglet(O::Onglet_EmploiDuTemps);
  AC.Booleen(edt, u"PublierCahierDeTextes", 0, false, false);
  AC.Booleen(edt, u"PublierICAL", 0, true, false);
  const int graphique = onglet(O::Onglet_GraphiqueResultat);
  AC.Booleen(graphique, u"Graphe", 0, false, true);
  AC.Booleen(graphique, u"Graphe", 3, false, true);
  AC.Booleen(graphique, u"PublierMoyGeneraleEleve", 0, false, false);
  AC.Booleen(graphique, u"PublierMoyGeneraleClasse", 0, false, false);
  const int brevet = onglet(O::Onglet_FicheBrevet);
  AC.Booleen(brevet, u"PublierLPC", 0, false, false);
  AC.Ajouter(brevet, u"DatePublicationHDA", 0, V::TypeHttpDateTime,
             C::TDateTimeToString(true, platform::EncoderDate(2011, 7, 7)), 0, false);
}

std::vector<TypeNoeudPublicationParDefaut> Construire() {
  TConstructeur c;
  for (const E e : {E::Espace_Commun, E::Mobile_Eleve, E::Mobile_Parent, E::Mobile_Professeur})
    c.Ajouter(-1, u"Espace", static_cast<Cardinal>(e));
  for (const auto& e : kEspaces) AjouterEspace(c, e);
  AjouterOngletsGeneraux(c);
  const int divers = c.Ajouter(-1, u"Divers", 0);
  const int email = c.Ajouter(divers, u"EnvoiEmail", 0);
  c.Ajouter(email, u"Webmaster", 0, V::TypeHttpString);
  c.Ajouter(email, u"Secretariat", 0, V::TypeHttpString);
  return std::move(c.FNoeuds);
}

}  // namespace

const std::vector<TypeNoeudPublicationParDefaut>& ArbrePublicationParDefaut() {
  static const std::vector<TypeNoeudPublicationParDefaut> arbre = Construire();
  return arbre;
}

bool NonPublieParDefaut(TypeGenreOngletInternet AOnglet) {
  return AOnglet == O::Onglet_General_Options_Generales || AOnglet == O::Onglet_Telecharger_Velmare_Client ||
         AOnglet == O::Onglet_Envoi_Email_Etablissement;
}

}  // namespace model::schoollife
