#pragma once
// Invented names of the demo school. Surnames, the town, its streets and the
// school's name are built from syllable tables; first names come from a short
// built-in list of common given names. No list of real people, schools or
// towns is shipped. Contact details are fictitious by construction: e-mail
// addresses under the reserved domain ".invalid", telephone numbers in the
// range 01 99 00 xx xx that the French numbering plan keeps for fiction, and
// an establishment code whose department part "000" no school carries.
#include <string>

#include "core/Types.h"
#include "tools/demobase/AleaDemo.h"

namespace demobase {

using core::String;

// "Marvelin", "Tobrache"...: two or three syllables, first letter upper case.
String Patronyme(TAleaDemo& AAlea);
String Prenom(TAleaDemo& AAlea, bool AFeminin);
String NomVille(TAleaDemo& AAlea);
// "12 rue des Bralots".
String Adresse(TAleaDemo& AAlea);
// "Collège Les Tilvanes".
String NomEtablissement(TAleaDemo& AAlea, bool ALycee);
// "0000123X": department "000", four digits and a check letter.
String CodeEtablissement(TAleaDemo& AAlea);
// "prenom.nom@<ADomaine>.invalid", letters folded to ASCII lower case.
String Courriel(const String& APrenom, const String& ANom, const String& ADomaine);
// "01 99 00 12 34".
String Telephone(TAleaDemo& AAlea);
// Lower-case ASCII letters only, for domains and file names.
String Plier(const String& ATexte);

}  // namespace demobase
