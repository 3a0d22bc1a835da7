# The settings of the build. Change one with: cmake --preset release -DTESSAVEL_SAVE_SALT=...

# Declares a setting and refuses a value that does not match `pattern`, which `rule` puts into words.
function(tessavel_setting name default pattern rule description)
  set(${name} "${default}" CACHE STRING "${description}: ${rule}")
  if(NOT "${${name}}" MATCHES "^${pattern}$")
    message(FATAL_ERROR "${name} must be ${rule}.")
  endif()
endfunction()

string(REPEAT "[A-Za-z0-9]" 16 sixteen_characters)

# A save file can be read only with the password and salt that it was written with.
tessavel_setting(TESSAVEL_SAVE_PASSWORD "q7RkV2mXw9LcT4bN" ${sixteen_characters} "16 letters and digits"
                 "Password of the save file")
tessavel_setting(TESSAVEL_SAVE_SALT "H5dPz8YfJ3uGa6Ws" ${sixteen_characters} "16 letters and digits"
                 "Salt of the save file")

tessavel_setting(TESSAVEL_AUTHOR "The Tessavel authors" "[^\"\\\\\n]+" "one line without quotes or backslashes"
                 "Author line of the Info screen")
tessavel_setting(TESSAVEL_AD_UNIT_ID "tessavel-hint" "[-A-Za-z0-9_/~.]+" "letters, digits and any of -_/~."
                 "Identifier of the rewarded ad")
tessavel_setting(TESSAVEL_PRIVACY_URL "privacy.html" "(https?://[^\"\\\\\n ]+|[-A-Za-z0-9_]+\\.html)"
                 "a web address, or the name of a page in assets/" "Privacy policy")
